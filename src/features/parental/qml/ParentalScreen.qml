import QtQuick
import Zelvo

// The parental controls: the header with Back, the status card, the settings group (PIN
// protection, Change PIN, adult content, re-lock delay), the locked categories with their count
// and the locked channels with Add. At most 640 wide, centred, in a view that always scrolls, over
// a soft gold glow. The view-model owns every value and action; this file lays them out.
Item {
    id: root

    objectName: "parentalScreen"
    // Shown once the category names are in: its first frame draws its first rows.
    visible: parental.namesRead

    ParentalViewModel {
        id: parental

        objectName: "parentalModel"
        window: root.Window.window
        relockSheet: relockSheet
        channelSheet: channelSheet
    }

    // The screen's ground, drawn only where the canvas below is not already of its colour (the
    // pure-black canvas): a layer over the whole window weighs on every frame.
    Rectangle {
        anchors.fill: parent
        visible: !Qt.colorEqual(ZvTheme.canvas, ZvTheme.background)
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
        // How many frames have drawn the page, up to two; frames drawn while it is hidden (its
        // names still being read) do not count, so that the frame that first shows the rows makes
        // nothing else. The locked channels below the rows are made after the first.
        property int framesDrawn: 0
        // Whether the status card and the settings are made: after the rows, or after two frames
        // should the rows be slow to come. Their spaces are measured from the start, so that the
        // rows take their places at once.
        readonly property bool headerMade: rowsDrawn || framesDrawn >= 2
        // The status card's padding and the side of its shield's tile.
        readonly property real statusInset: 20
        readonly property real statusBadgeSide: 60
        // The lock pill that keyboard focus is on, which the list's one focus ring surrounds.
        property Item ringedPill: null
        // The styles of the category rows' name, count and lock pill.
        readonly property zvTextStyle nameStyle: ZvTheme.text.body.withSize(14.5).withWeight(Font.DemiBold)
        readonly property zvTextStyle subtitleStyle: ZvTheme.text.bodySmall
        readonly property zvTextStyle pillStyle: ZvTheme.text.bodySmall.withSize(12).withWeight(800)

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
            target: scroller.framesDrawn < 2 && root.visible ? scroller.Window.window : null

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

                // The status card and the settings are made once a frame has drawn the rows (or
                // after two frames), in spaces measured from their texts beforehand: the rows take
                // their places at once and keep them.
                Item {
                    width: parent.width
                    height: statusLoader.item ? statusLoader.item.height : root.statusCardHeight(width)

                    Loader {
                        id: statusLoader

                        active: scroller.headerMade
                        sourceComponent: statusCard
                    }
                }

                Item {
                    width: parent.width
                    height: settingsLoader.item ? settingsLoader.item.height : root.settingsGroupHeight(width)

                    Loader {
                        id: settingsLoader

                        active: scroller.headerMade
                        sourceComponent: settingsGroup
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

        // One ring for every row: it follows the pill that keyboard focus is on, over its row.
        Item {
            objectName: "categoryPillRing"
            parent: scroller.contentItem
            z: 2
            x: scroller.ringedPill ? scroller.ringedPill.parent.x + scroller.ringedPill.x : 0
            y: scroller.ringedPill ? scroller.ringedPill.parent.y + scroller.ringedPill.y : 0
            width: scroller.ringedPill ? scroller.ringedPill.width : 0
            height: scroller.ringedPill ? scroller.ringedPill.height : 0
            scale: scroller.ringedPill ? scroller.ringedPill.scale : 1

            ZvFocusRing {
                radius: parent.height / 2
                shown: scroller.ringedPill !== null
            }
        }

        footer: Component {
            Loader {
                x: scroller.sideInset
                width: scroller.columnWidth
                active: scroller.framesDrawn >= 1

                sourceComponent: lockedChannels
            }
        }
    }

    // The status card: gold while a PIN is set.
    Component {
        id: statusCard

        Rectangle {
            objectName: "parentalStatus"
            width: scroller.columnWidth
            height: statusRow.height + 2 * scroller.statusInset
            radius: ZvTheme.radius13
            color: parental.hasPin ? Qt.tint(ZvTheme.surfaceContainerLow, Qt.alpha(ZvTheme.warning, 0.1)) : ZvTheme.surfaceContainerLow
            border.width: 1
            border.color: parental.hasPin ? Qt.alpha(ZvTheme.warning, 0.35) : Qt.alpha(ZvTheme.white, 0.08)

            Row {
                id: statusRow

                x: scroller.statusInset
                y: scroller.statusInset
                width: parent.width - 2 * scroller.statusInset
                spacing: ZvTheme.space8

                Rectangle {
                    width: scroller.statusBadgeSide
                    height: scroller.statusBadgeSide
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
                    width: parent.width - scroller.statusBadgeSide - ZvTheme.space8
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
    }

    // The settings: PIN protection, Change PIN (while a PIN is set), adult content and the re-lock
    // delay.
    Component {
        id: settingsGroup

        ZvGroup {
            width: scroller.columnWidth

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

    // A lockable category as a slice of one rounded group that the rows make together (the slice
    // draws its part of the group's box and the divider above every row but the first): its name
    // over its count at the start, and at the end the pill that toggles its lock, gold with
    // "Locked" while locked, a faint outline with "Open" while open. A row is a few items: the
    // slice, the two texts, and the pill with its box, icon and label.
    component GroupedCategoryRow: CategoryGroupSlice {
        id: row

        required property int index
        required property string name
        required property string subtitle
        required property bool locked
        readonly property real gap: first ? 0 : ZvTheme.dividerSpace
        readonly property real textsHeight: scroller.nameStyle.lineBox + scroller.subtitleStyle.lineBox
        // The row below the divider: at least 56 high, the texts 8 in from its top and bottom.
        readonly property real rowHeight: Math.max(56, textsHeight + 16)
        readonly property zvContentTextPlacement namePlacement: ZvContentLayout.layout(name, LayoutMirroring.enabled, false, ZvContentLayout.Unset, true)

        objectName: "categoryRow_" + index
        x: scroller.sideInset
        width: scroller.columnWidth
        height: gap + rowHeight
        first: index === 0
        last: index === ListView.view.count - 1
        radius: ZvTheme.radius11
        fill: ZvTheme.surfaceContainerLow
        edge: Qt.tint(ZvTheme.surfaceContainerLow, ZvTheme.outlineVariant)
        divider: ZvTheme.dividerColor
        dividerThickness: ZvTheme.dividerThickness

        // Where an item `height` high sits when centred in the row below the divider, as anchors
        // centre it: an odd whole height counts half a pixel more above its middle.
        function centredY(height) {
            const middle = h => Math.floor(h) % 2 === 1 ? (h + 1) / 2 : h / 2;
            return gap + middle(rowHeight) - middle(height);
        }

        RowText {
            objectName: "categoryName"
            anchors.left: parent.left
            anchors.leftMargin: ZvTheme.space8
            anchors.right: pill.left
            anchors.rightMargin: ZvTheme.space6
            y: row.centredY(row.textsHeight)
            style: scroller.nameStyle
            content: row.name
            rightToLeft: row.namePlacement.readingDirection === Qt.RightToLeft
            horizontalAlignment: row.namePlacement.horizontalAlignment
            elide: row.namePlacement.elide ? Text.ElideRight : Text.ElideNone
        }

        RowText {
            anchors.left: parent.left
            anchors.leftMargin: ZvTheme.space8
            anchors.right: pill.left
            anchors.rightMargin: ZvTheme.space6
            y: row.centredY(row.textsHeight) + scroller.nameStyle.lineBox
            style: scroller.subtitleStyle
            color: ZvTheme.textMuted
            content: row.subtitle
            elide: Text.ElideRight
        }

        ZvPressable {
            id: pill

            // The icon and the label side by side, 12 in from either end.
            readonly property real sideInset: 12
            // Whether focus came from the keyboard: the list's focus ring then surrounds the pill.
            readonly property bool keyboardFocused: interaction.focused

            objectName: "categoryLockPill"
            anchors.right: parent.right
            anchors.rightMargin: ZvTheme.space8
            y: row.centredY(height)
            width: sideInset + pillIcon.width + ZvTheme.space3 + pillLabel.implicitWidth + sideInset
            height: 34
            button: true
            pressedScale: 0.97
            semanticLabel: L10n.toggleLock + ", " + row.name
            toggled: row.locked
            onTap: parental.toggleCategory(row.index)
            onActiveFocusChanged: {
                if (activeFocus)
                    scroller.positionViewAtIndex(row.index, ListView.Contain);
            }
            onKeyboardFocusedChanged: {
                if (keyboardFocused)
                    scroller.ringedPill = pill;
                else if (scroller.ringedPill === pill)
                    scroller.ringedPill = null;
            }

            // On the group's fill: opaque, it leaves the icons and labels above it free to be
            // drawn in one batch for every row.
            ZvRoundedBox {
                anchors.fill: parent
                radius: height / 2
                color: row.locked ? Qt.alpha(ZvTheme.warning, 0.14) : "transparent"
                borderWidth: 1
                borderColor: row.locked ? Qt.alpha(ZvTheme.warning, 0.55) : Qt.alpha(ZvTheme.white, 0.14)
                ground: row.fill
                colorChangeDuration: ZvTheme.durationFast
            }

            ZvIcon {
                id: pillIcon

                anchors.left: parent.left
                anchors.leftMargin: pill.sideInset
                anchors.verticalCenter: parent.verticalCenter
                icon: row.locked ? ZvIcons.lock : ZvIcons.unlock
                size: 14
                color: row.locked ? ZvTheme.warning : ZvTheme.textSecondary
            }

            RowText {
                id: pillLabel

                anchors.left: pillIcon.right
                anchors.leftMargin: ZvTheme.space3
                anchors.verticalCenter: parent.verticalCenter
                style: scroller.pillStyle
                color: row.locked ? ZvTheme.warning : ZvTheme.textSecondary
                content: row.locked ? L10n.locked : L10n.open
            }
        }
    }

    // The height of the status card `width` wide, from its texts wrapped as the card wraps them.
    function statusCardHeight(width) {
        const textsWidth = width - 2 * scroller.statusInset - scroller.statusBadgeSide - ZvTheme.space8;
        const title = wrappedHeight(ZvTheme.text.titleSmall, parental.hasPin ? L10n.protectionIsOn : L10n.protectionIsOff, textsWidth);
        const text = wrappedHeight(ZvTheme.text.bodySmall, parental.hasPin ? L10n.pinNeededForLocked : L10n.turnOnPinProtection, textsWidth);
        return Math.max(scroller.statusBadgeSide, title + ZvTheme.space2 + text) + 2 * scroller.statusInset;
    }

    // The height of the settings group `width` wide, from its rows' texts wrapped as the rows wrap
    // them.
    function settingsGroupHeight(width) {
        const pin = settingsRowHeight(width, L10n.pinProtection, parental.pinSubtitle, "", true, false);
        const changePin = parental.hasPin ? ZvTheme.dividerSpace + settingsRowHeight(width, L10n.changePin, "", "", false, true) : 0;
        const adult = settingsRowHeight(width, L10n.adultContentProtection, L10n.hideAdultEverywhere, "", true, false);
        const relock = settingsRowHeight(width, L10n.relockAfter, "", parental.relockText, false, true);
        return pin + changePin + ZvTheme.dividerSpace + adult + ZvTheme.dividerSpace + relock;
    }

    // The height of a settings row with an icon: its title and subtitle wrapped in the width the
    // row's layout leaves them beside its value, its switch and its chevron.
    function settingsRowHeight(width, title, subtitle, value, switched, chevron) {
        const titleStyle = ZvTheme.text.titleSmall;
        const valueStyle = ZvTheme.text.bodySmall.withSize(13).withWeight(700);
        const textsWidth = ZvListMath.rowLayout(width, ZvListMath.rowIconTile, titleStyle.lineWidth(directed(title)), value.length > 0 ? valueStyle.lineWidth(directed(value)) : undefined, switched ? ZvSelectionLooks.switchWidth : undefined, chevron).titleWidth;
        const texts = wrappedHeight(titleStyle, title, textsWidth) + (subtitle.length > 0 ? wrappedHeight(ZvTheme.text.caption, subtitle, textsWidth) : 0);
        return ZvListMath.rowHeight(Math.max(ZvListMath.rowIconTile, texts, value.length > 0 ? valueStyle.lineBox : 0, switched ? ZvSelectionLooks.switchHeight : 0, chevron ? ZvListMath.rowChevronSize : 0));
    }

    // How high `text` stands in `style`, wrapped within `width` as a label wraps it.
    function wrappedHeight(style, text, width) {
        return Math.max(1, style.wrappedLineCount(directed(text), width)) * style.lineBox;
    }

    // A text as a label lays it out: led by the mark of the layout's direction.
    function directed(text) {
        return (LayoutMirroring.enabled ? "\u200F" : "\u200E") + text;
    }

    // One line of a category row in a style of the theme, laid out as ZvLabel lays out its lines
    // (ZvContentText's for the name), but as one item rather than two.
    component RowText: Text {
        property zvTextStyle style
        property string content
        // The paragraph's direction, which a leading mark sets: the layout's unless given.
        property bool rightToLeft: LayoutMirroring.enabled

        height: style.lineBox
        text: (rightToLeft ? "\u200F" : "\u200E") + content
        textFormat: Text.PlainText
        font: style.font
        color: style.color
        maximumLineCount: 1
        lineHeightMode: Text.FixedHeight
        lineHeight: style.lineBox
        topPadding: style.leadingAbove
        bottomPadding: -style.leadingAbove
        Accessible.role: Accessible.StaticText
        Accessible.name: content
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
