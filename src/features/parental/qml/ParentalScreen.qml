import QtQuick
import Zelvo

// The parental controls: the header with Back, the status card, the settings group (PIN
// protection, Change PIN, adult content, re-lock delay), the locked categories with their count
// and the locked channels with Add. At most 640 wide, centred, in a view that always scrolls, over
// a soft gold glow. The view-model owns every value and action; this file lays them out.
Item {
    id: root

    objectName: "parentalScreen"

    ParentalViewModel {
        id: parental

        objectName: "parentalModel"
        relockSheet: relockSheet
        channelSheet: channelSheet
    }

    Rectangle {
        anchors.fill: parent
        color: ZvTheme.background
    }

    // The glow spreads from the middle of the top edge over 1.1 times the shorter side of the top
    // 520 pixels and fades into the background at 0.7 of that: it is drawn only over the box it
    // tints, the background's colour lies beyond.
    ZvRadialBackdrop {
        readonly property real glowReach: 1.1 * Math.min(parent.width, parent.height, 520)
        readonly property real fadesAt: 0.7

        x: Math.max(0, Math.floor(parent.width / 2 - fadesAt * glowReach))
        width: parent.width - 2 * x
        height: Math.min(parent.height, 520, Math.ceil(fadesAt * glowReach))
        centre: Qt.point(0, -1)
        reach: glowReach / Math.max(1, Math.min(width, height))
        stops: [{
                "position": 0,
                "color": Qt.tint(ZvTheme.background, Qt.alpha(ZvTheme.warning, 0.1))
            }, {
                "position": fadesAt,
                "color": ZvTheme.background
            }]
    }

    Item {
        id: header

        width: parent.width
        height: 56

        ZvIconButton {
            id: backButton

            objectName: "parentalBack"
            anchors.left: parent.left
            anchors.leftMargin: ZvTheme.space4
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.back
            variant: ZvIconButtonVariant.Plain
            size: ZvIconButtonSize.Md
            semanticLabel: L10n.back
            onTap: parental.back()
        }

        ZvLabel {
            anchors.left: backButton.right
            anchors.leftMargin: ZvTheme.space2
            anchors.right: parent.right
            anchors.rightMargin: ZvTheme.space6
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.parentalControls
            style: ZvTheme.text.title.withSize(22)
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }
    }

    // The page scrolls as one list: the status card and the settings above the category rows, the
    // locked channels below them. Only the category rows in view and near it are made.
    ListView {
        id: scroller

        readonly property real columnWidth: Math.min(640, width - 32)
        readonly property real sideInset: (width - columnWidth) / 2
        // Until the user scrolls, the list stays at its top while its header grows (a header grows
        // upwards, above the first row, as the PIN state comes in).
        property bool atTop: true
        // Whether a frame has drawn the first rows: the rows just past the edge are made after it.
        property bool rowsDrawn: false
        // How many of the page's frames have been drawn, up to two. The locked channels below
        // the rows are made after the first; the status card and the settings, laid out from the
        // start so that the rows take their places at once, are drawn after the rows, or after
        // two frames should the rows be slow to come.
        property int framesDrawn: 0

        objectName: "parentalScroller"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        cacheBuffer: rowsDrawn ? 320 : 0
        model: parental.categories
        onMovementStarted: atTop = false
        onOriginYChanged: {
            if (atTop)
                positionViewAtBeginning();
        }

        Connections {
            target: scroller.framesDrawn < 2 ? scroller.Window.window : null

            function onAfterAnimating() {
                Qt.callLater(scroller.countFrame);
            }
        }

        function countFrame() {
            framesDrawn = Math.min(2, framesDrawn + 1);
        }

        Connections {
            target: scroller.count > 0 && !scroller.rowsDrawn ? scroller.Window.window : null

            // A window's frame is polished before it announces its animations' step, and drawn
            // after: the rows made now are in this frame.
            function onAfterAnimating() {
                Qt.callLater(() => scroller.rowsDrawn = true);
            }
        }

        header: Component {
            Column {
                x: scroller.sideInset
                width: scroller.columnWidth
                topPadding: ZvTheme.space9
                spacing: ZvTheme.space11

                // The status card: gold while a PIN is set.
                Rectangle {
                    objectName: "parentalStatus"
                    opacity: scroller.rowsDrawn || scroller.framesDrawn >= 2 ? 1 : 0
                    width: parent.width
                    height: statusRow.height + 40
                    radius: ZvTheme.radius13
                    color: parental.hasPin ? Qt.tint(ZvTheme.surfaceContainerLow, Qt.alpha(ZvTheme.warning, 0.1)) : ZvTheme.surfaceContainerLow
                    border.width: 1
                    border.color: parental.hasPin ? Qt.alpha(ZvTheme.warning, 0.35) : Qt.alpha(ZvTheme.white, 0.08)

                    Row {
                        id: statusRow

                        x: 20
                        y: 20
                        width: parent.width - 40
                        spacing: ZvTheme.space8

                        Rectangle {
                            width: 60
                            height: 60
                            radius: ZvTheme.radius10
                            color: parental.hasPin ? Qt.alpha(ZvTheme.warning, 0.16) : Qt.alpha(ZvTheme.white, 0.06)
                            border.width: 1
                            border.color: parental.hasPin ? Qt.alpha(ZvTheme.warning, 0.5) : Qt.alpha(ZvTheme.white, 0.1)

                            ZvIcon {
                                anchors.centerIn: parent
                                icon: ZvIcons.shield
                                size: 28
                                color: parental.hasPin ? ZvTheme.warning : ZvTheme.textMuted
                            }
                        }

                        Column {
                            width: parent.width - 76
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: ZvTheme.space2

                            ZvLabel {
                                objectName: "parentalStatusTitle"
                                width: parent.width
                                text: parental.hasPin ? L10n.protectionIsOn : L10n.protectionIsOff
                                style: ZvTheme.text.titleSmall
                                wrapMode: Text.Wrap
                            }

                            ZvLabel {
                                width: parent.width
                                text: parental.hasPin ? L10n.pinNeededForLocked : L10n.turnOnPinProtection
                                style: ZvTheme.text.bodySmall
                                color: ZvTheme.textSecondary
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }

                ZvGroup {
                    width: parent.width
                    opacity: scroller.rowsDrawn || scroller.framesDrawn >= 2 ? 1 : 0

                    ZvListRow {
                        objectName: "pinProtectionRow"
                        title: L10n.pinProtection
                        icon: ZvIcons.key
                        subtitle: parental.pinSubtitle
                        trailing: ZvSwitch {
                            objectName: "pinProtectionSwitch"
                            value: parental.hasPin
                            semanticLabel: L10n.pinProtection
                            enabled: parental.pinKnown
                            onChanged: on => parental.setPinProtection(on)
                        }
                    }

                    ZvListRow {
                        objectName: "changePinRow"
                        visible: parental.hasPin
                        title: L10n.changePin
                        icon: ZvIcons.edit
                        chevron: true
                        onTap: parental.changePin()
                    }

                    ZvListRow {
                        objectName: "adultFilterRow"
                        title: L10n.adultContentProtection
                        icon: ZvIcons.eyeOff
                        subtitle: L10n.hideAdultEverywhere
                        trailing: ZvSwitch {
                            objectName: "adultFilterSwitch"
                            value: parental.adultFilter
                            semanticLabel: L10n.adultContentProtection
                            onChanged: on => parental.setAdultFilter(on)
                        }
                    }

                    ZvListRow {
                        objectName: "relockRow"
                        title: L10n.relockAfter
                        icon: ZvIcons.clock
                        value: parental.relockText
                        chevron: true
                        onTap: parental.chooseRelock()
                    }
                }

                // The heading of the category rows, 8 above them.
                Item {
                    objectName: "lockedCategoriesSection"
                    width: parent.width
                    height: 28
                    visible: scroller.count > 0

                    Item {
                        width: parent.width
                        height: 20

                        ZvLabel {
                            anchors.left: parent.left
                            anchors.leftMargin: ZvTheme.space3
                            anchors.verticalCenter: parent.verticalCenter
                            text: ZvTheme.text.overlineText(L10n.lockedCategories)
                            style: ZvTheme.text.overline
                            Accessible.role: Accessible.Heading
                        }

                        ZvLabel {
                            objectName: "lockedOfTotal"
                            anchors.right: parent.right
                            anchors.rightMargin: ZvTheme.space3
                            anchors.verticalCenter: parent.verticalCenter
                            text: parental.lockedOfTotal
                            style: ZvTheme.text.bodySmall.withSize(12).withWeight(800)
                            color: ZvTheme.warning
                        }
                    }
                }
            }
        }

        delegate: GroupedCategoryRow {}

        footer: Component {
            Loader {
                x: scroller.sideInset
                width: scroller.columnWidth
                active: scroller.framesDrawn >= 1

                sourceComponent: lockedChannels
            }
        }
    }

    Component {
        id: lockedChannels

        Column {
            topPadding: ZvTheme.space11
            bottomPadding: ZvTheme.space15

            Column {
                objectName: "lockedChannelsSection"
                width: parent.width
                spacing: ZvTheme.space4

                Item {
                    width: parent.width
                    height: 28

                    ZvLabel {
                        anchors.left: parent.left
                        anchors.leftMargin: ZvTheme.space3
                        anchors.verticalCenter: parent.verticalCenter
                        text: ZvTheme.text.overlineText(L10n.lockedChannels)
                        style: ZvTheme.text.overline
                        Accessible.role: Accessible.Heading
                    }

                    ZvPressable {
                        objectName: "addLockedChannel"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: addLabel.implicitWidth + 12
                        height: 28
                        button: true
                        pressedScale: 0.97
                        semanticLabel: L10n.add
                        onTap: parental.addChannel()

                        ZvLabel {
                            id: addLabel

                            anchors.centerIn: parent
                            text: L10n.add
                            style: ZvTheme.text.bodySmall.withSize(12).withWeight(800)
                            color: ZvTheme.accent
                        }
                    }
                }

                ZvGroup {
                    width: parent.width

                    ZvListRow {
                        objectName: "noLockedChannels"
                        visible: parental.lockedChannels.length === 0
                        title: L10n.noLockedChannelsYet
                        icon: ZvIcons.lock
                        iconColor: ZvTheme.textMuted
                    }

                    Repeater {
                        model: parental.lockedChannels

                        ZvListRow {
                            required property var modelData

                            objectName: "lockedChannel_" + modelData.channelId
                            title: modelData.name
                            subtitle: modelData.subtitle
                            leading: LockedChannelLogo {
                                name: modelData.name
                                logo: modelData.logo
                            }
                            trailing: ZvIconButton {
                                objectName: "unlockChannel_" + modelData.channelId
                                icon: ZvIcons.close
                                variant: ZvIconButtonVariant.Plain
                                size: ZvIconButtonSize.Md
                                iconColor: ZvTheme.textMuted
                                semanticLabel: L10n.unlockChannel
                                onTap: parental.unlockChannel(modelData.channelId)
                            }
                        }
                    }
                }
            }
        }
    }

    // A category row as a slice of one rounded group that the rows make together: the group's
    // box with its border, the first row showing its top corners and the last its bottom ones, and
    // the divider above every row but the first. The slices draw their own parts of the box and no
    // more, so that nothing is clipped and the rows' boxes, texts and pills are drawn together: a
    // rounded end as high as both its corners, and below or above it the straight sides, the
    // border's colour with the fill inside. The border is the box's outline laid over its fill.
    component GroupedCategoryRow: Item {
        id: slice

        required property int index
        required property string name
        required property string subtitle
        required property bool locked
        readonly property bool first: index === 0
        readonly property bool last: index === ListView.view.count - 1
        readonly property real cornerRadius: ZvTheme.radius11
        readonly property real gap: first ? 0 : ZvTheme.dividerSpace
        readonly property color fill: ZvTheme.surfaceContainerLow
        readonly property color edge: Qt.tint(ZvTheme.surfaceContainerLow, ZvTheme.outlineVariant)
        // How much of the slice a rounded end takes, above or below its straight sides.
        readonly property real topEnd: first ? cornerRadius : 0
        readonly property real bottomEnd: last ? cornerRadius : 0

        x: scroller.sideInset
        width: scroller.columnWidth
        height: gap + row.height

        Rectangle {
            visible: slice.first || slice.last
            y: slice.first ? 0 : parent.height - height
            width: parent.width
            height: slice.first && slice.last ? parent.height : 2 * slice.cornerRadius
            radius: slice.cornerRadius
            color: slice.fill
            border.width: 1
            border.color: slice.edge
        }

        Rectangle {
            visible: !(slice.first && slice.last)
            y: slice.topEnd
            width: parent.width
            height: parent.height - slice.topEnd - slice.bottomEnd
            color: slice.edge

            Rectangle {
                x: 1
                width: parent.width - 2
                height: parent.height
                color: slice.fill
            }
        }

        Rectangle {
            objectName: "groupDivider"
            visible: !slice.first
            width: parent.width
            height: ZvTheme.dividerThickness
            color: ZvTheme.dividerColor
        }

        CategoryLockRow {
            id: row

            objectName: "categoryRow_" + slice.index
            y: slice.gap
            width: parent.width
            name: slice.name
            subtitle: slice.subtitle
            locked: slice.locked
            onToggle: parental.toggleCategory(slice.index)
            onPillFocused: scroller.positionViewAtIndex(slice.index, ListView.Contain)
        }
    }

    Component {
        id: relockSheet

        Column {
            id: relockOptions

            property var options: []

            width: parent ? parent.width : 0
            spacing: ZvTheme.space3

            Repeater {
                model: relockOptions.options

                ZvSheetOption {
                    required property var modelData

                    objectName: "relockOption_" + modelData.value
                    width: relockOptions.width
                    label: modelData.label
                    icon: ZvIcons.clock
                    selected: modelData.selected
                    onTap: ZvOverlays.pop(this, modelData.value)
                }
            }
        }
    }

    Component {
        id: channelSheet

        ChannelPicker {
        }
    }
}
