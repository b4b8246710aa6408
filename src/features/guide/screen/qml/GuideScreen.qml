import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Zelvo

// The guide destination: the active account's programmes of one local day on the time grid, the
// day and category pickers, the way back to the current time, a programme's details (a frosted
// panel in wide windows, a sheet in narrow ones), the empty state with its refresh, and the badge
// of a guide refresh under way. Wide from a window 840 wide on.
//
//   AppShell { pages: [null, null, Qt.resolvedUrl("GuideScreen.qml")] }
Rectangle {
    id: root

    readonly property bool wide: guide.wideFor(Window.window ? Window.window.width : width)
    // Kept clear of the floating bottom bar.
    readonly property real bottomInset: ZvChromeInsets.bottom
    readonly property alias model: guide

    // Brings the grid to the current time: another day switches to today first and jumps once that
    // day is laid out; on today it glides there unless `animate` is false.
    function toNow(animate) {
        if (guide.showToday()) {
            nextFrame.run(() => root.toNow(false));
            return;
        }
        grid.scrollToNow(animate);
    }

    objectName: "guideScreen"
    color: ZvTheme.canvas

    GuideScreenViewModel {
        id: guide

        objectName: "guideModel"
        dateSheet: dateSheet
        categorySheet: categorySheet
        detailsSheet: detailsSheet
        categories: gridModel.categories
    }

    GuideGridModel {
        id: gridModel

        objectName: "guideGridModel"
        day: guide.day
        categoryIds: guide.categoryIds
        wide: root.wide
        selectedChannelId: guide.selection.guideId
        selectedStart: guide.selection.start
    }

    // Runs a callback once, after the window's next frame.
    Connections {
        id: nextFrame

        property var pending: null

        function run(callback) {
            pending = callback;
        }

        function onFrameSwapped() {
            const callback = pending;
            pending = null;
            if (callback)
                callback();
        }

        target: pending ? root.Window.window : null
    }

    RowLayout {
        id: header

        objectName: "guideHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.wide ? ZvTheme.space12 : ZvTheme.space4
        anchors.rightMargin: root.wide ? ZvTheme.space12 : ZvTheme.space6
        y: root.wide ? 22 : 10
        spacing: root.wide ? ZvTheme.space6 : ZvTheme.space2

        Item {
            visible: !root.wide
            Layout.preferredWidth: 12
            Layout.preferredHeight: 1
        }

        ZvLabel {
            objectName: "guideTitle"
            text: L10n.tvGuideTitle
            style: ZvTheme.text.headlineSmall.withSize(root.wide ? 24 : 22)
            maximumLineCount: 1
            Accessible.role: Accessible.Heading
        }

        Rectangle {
            objectName: "updatingBadge"
            visible: guide.updatingPercent >= 0
            implicitWidth: updatingRow.implicitWidth + 20
            implicitHeight: 26
            radius: ZvTheme.radius4
            color: Qt.alpha(ZvTheme.white, 20 / 255)

            Row {
                id: updatingRow

                anchors.centerIn: parent
                spacing: ZvTheme.space3

                ZvSpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 12
                    strokeWidth: 2
                    color: ZvTheme.info
                }

                ZvLabel {
                    objectName: "updatingText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: L10n.updatingPercent(Math.max(0, guide.updatingPercent))
                    style: ZvTheme.text.caption.withColor(ZvTheme.textSecondary)
                }
            }
        }

        ListView {
            id: dayChips

            objectName: "dayChips"
            visible: root.wide
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            orientation: ListView.Horizontal
            spacing: ZvTheme.space6
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: guide.dayChips
            header: Item {
                width: 12
                height: 1
            }

            delegate: ZvChip {
                required property int index
                required property var modelData

                objectName: "dayChip_" + index
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                label: modelData.label
                selected: modelData.selected
                onTap: guide.day = modelData.day
            }
        }

        ZvChip {
            objectName: "categoryChip"
            visible: root.wide
            icon: ZvIcons.filter
            label: guide.categoryLabel
            selected: false
            onTap: guide.pickCategories()
        }

        ZvButton {
            objectName: "nowButton"
            visible: root.wide
            variant: ZvButtonVariant.Primary
            size: ZvButtonSize.Sm
            icon: ZvIcons.clock
            label: L10n.now
            onTap: root.toNow(true)
        }

        Item {
            visible: !root.wide
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }

        ZvIconButton {
            objectName: "dateButton"
            visible: !root.wide
            variant: ZvIconButtonVariant.Plain
            size: ZvIconButtonSize.Md
            icon: ZvIcons.calendar
            semanticLabel: L10n.pickDate
            onTap: guide.pickDay()
        }

        ZvIconButton {
            objectName: "filterButton"
            visible: !root.wide
            variant: ZvIconButtonVariant.Plain
            size: ZvIconButtonSize.Md
            icon: ZvIcons.filter
            iconColor: guide.categoryIds.length > 0 ? ZvTheme.accent : undefined
            semanticLabel: L10n.filterCategories
            onTap: guide.pickCategories()
        }
    }

    ListView {
        id: dayStrip

        objectName: "dayStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        height: visible ? 68 : 0
        visible: !root.wide
        topMargin: ZvTheme.space5
        orientation: ListView.Horizontal
        spacing: ZvTheme.space3
        boundsBehavior: Flickable.StopAtBounds
        model: guide.dayCards
        header: Item {
            width: 12
            height: 1
        }
        footer: Item {
            width: 12
            height: 1
        }

        delegate: ZvPressable {
            id: card

            required property int index
            required property var modelData

            objectName: "dayCard_" + index
            width: 52
            height: 58
            pressedScale: 0.97
            button: true
            selected: modelData.selected
            semanticLabel: modelData.label + " " + modelData.number
            onTap: guide.day = modelData.day

            Rectangle {
                anchors.fill: parent
                radius: ZvTheme.radius9
                color: card.modelData.selected ? ZvTheme.textPrimary : ZvTheme.surfaceContainerLow
                border.width: card.modelData.selected ? 0 : 1
                border.color: Qt.alpha(ZvTheme.white, 20 / 255)

                Behavior on color  {
                    enabled: !ZvTheme.reduceMotion

                    ColorAnimation {
                        duration: ZvTheme.durationMedium
                    }
                }
            }

            ZvFocusRing {
                radius: ZvTheme.radius9
                shown: card.interaction.focused
            }

            Column {
                readonly property color ink: card.modelData.selected ? ZvTheme.onTextPrimary : ZvTheme.textPrimary

                anchors.centerIn: parent
                spacing: ZvTheme.space1

                ZvLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    opacity: 0.8
                    text: card.modelData.label
                    style: ZvTheme.text.overline.withColor(parent.ink)
                    Accessible.ignored: true
                }

                ZvLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: card.modelData.number
                    style: ZvTheme.typographyEn.title.withWeight(700).withColor(parent.ink)
                    Accessible.ignored: true
                }
            }
        }
    }

    Rectangle {
        id: divider

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: root.wide ? header.bottom : dayStrip.bottom
        anchors.topMargin: root.wide ? ZvTheme.space8 : ZvTheme.space7
        height: 1
        color: ZvTheme.dividerColor
    }

    GuideGrid {
        id: grid

        objectName: "guideGrid"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        model: gridModel
        now: guide.now
        bottomInset: root.bottomInset
        onProgrammeOpened: programme => guide.open(programme, root.wide)
    }

    // Under the ruler, when the day has no programmes or they could not be read; when the category
    // filter keeps no channel, it says so and offers every category instead of a refresh.
    Flickable {
        id: emptyGuide

        objectName: "emptyGuide"
        anchors.left: grid.left
        anchors.right: grid.right
        y: grid.y + grid.bodyTop
        height: grid.height - grid.bodyTop
        visible: !gridModel.loading && !gridModel.hasProgrammes
        contentHeight: Math.max(height, emptyView.implicitHeight + 68)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ZvStateView {
            id: emptyView

            readonly property bool filtered: gridModel.filterKeepsNoChannel

            objectName: "emptyGuideState"
            x: (emptyGuide.width - width) / 2
            y: Math.max(34, (emptyGuide.contentHeight - height) / 2)
            width: Math.min(emptyGuide.width - 68, 420)
            emblem: ZvStateEmblem {
                icon: emptyView.filtered ? ZvIcons.live : ZvIcons.epg
                iconColor: ZvTheme.info
                discColor: Qt.alpha(ZvTheme.info, 0.16)
            }
            title: filtered ? L10n.noChannelsHere : L10n.noGuideDataYet
            body: !filtered ? L10n.noGuideDataHint : guide.categoryIds.length > 1 ? L10n.noChannelsInCategories : L10n.noChannelsInCategory
            actions: [
                ZvButton {
                    objectName: "refreshGuideButton"
                    visible: !emptyView.filtered
                    variant: ZvButtonVariant.Tonal
                    size: ZvButtonSize.Md
                    icon: ZvIcons.refresh
                    label: L10n.refreshGuide
                    onTap: guide.refreshGuide()
                },
                ZvButton {
                    objectName: "allCategoriesButton"
                    visible: emptyView.filtered
                    variant: ZvButtonVariant.Tonal
                    size: ZvButtonSize.Md
                    icon: ZvIcons.live
                    label: L10n.allCategories
                    onTap: guide.categoryIds = []
                }
            ]
        }
    }

    Item {
        id: detailsPanel

        objectName: "detailsPanel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: ZvTheme.space10
        anchors.bottomMargin: ZvTheme.space10 + root.bottomInset
        width: 380
        height: panelDetails.implicitHeight + 28
        visible: root.wide && guide.hasSelection

        ZvShadow {
            anchors.fill: parent
            radius: ZvTheme.radius13
            color: Qt.alpha(ZvTheme.black, 140 / 255)
            offsetY: 24
            blur: 60
        }

        ZvGlass {
            anchors.fill: parent
            backdrop: grid
            radius: ZvTheme.radius13
            padding: ZvTheme.space7

            // Made only while shown, so that the sheet's details are the only ones by their names.
            Loader {
                id: panelDetails

                width: parent.width
                active: detailsPanel.visible
                sourceComponent: ProgrammeDetails {
                    panel: true
                    programme: guide.selection
                    onClosed: guide.closeDetails()
                }
            }
        }
    }

    Component {
        id: dateSheet

        Column {
            id: dates

            required property var options

            Repeater {
                model: dates.options

                ZvSheetOption {
                    required property int index
                    required property var modelData

                    objectName: "dateOption_" + index
                    width: dates.width
                    icon: ZvIcons.calendar
                    label: modelData.label
                    selected: modelData.selected
                    onTap: ZvOverlays.pop(this, index)
                }
            }
        }
    }

    Component {
        id: categorySheet

        Item {
            id: filter

            required property var categories
            required property var ids

            implicitHeight: options.contentHeight + 10 + doneButton.height

            CategorySelection {
                id: working

                ids: filter.ids
            }

            ListView {
                id: options

                objectName: "categoryOptions"
                width: parent.width
                height: Math.max(0, parent.height - 10 - doneButton.height)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: filter.categories
                header: ZvSheetOption {
                    objectName: "allCategoriesOption"
                    width: options.width
                    icon: ZvIcons.live
                    label: L10n.allCategories
                    selected: working.ids.length === 0
                    onTap: working.clear()
                }

                delegate: ZvSheetOption {
                    required property var modelData

                    objectName: "categoryOption_" + modelData.key
                    width: options.width
                    icon: modelData.icon
                    label: modelData.label
                    selected: working.ids.indexOf(modelData.key) >= 0
                    onTap: working.toggle(modelData.key)
                }
            }

            ZvButton {
                id: doneButton

                objectName: "categoryDone"
                anchors.bottom: parent.bottom
                width: parent.width
                variant: ZvButtonVariant.Primary
                size: ZvButtonSize.Md
                expand: true
                label: L10n.done
                onTap: ZvOverlays.pop(this, working.ids)
            }
        }
    }

    Component {
        id: detailsSheet

        ProgrammeDetails {
            objectName: "detailsSheetContent"
            panel: false
        }
    }
}
