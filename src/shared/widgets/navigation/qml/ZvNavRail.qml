import QtQuick
import Zelvo

// The side rail of medium and expanded windows, standing at the start side of the window (the
// left, the right in Arabic): the brand mark at the top, one button per destination in `items`
// below it and the `trailing` destinations at the bottom. `selectedIndex` counts through both
// lists, the trailing ones after the items; a tap, Return, Enter, Space or Select on a button
// reports its index so counted, also for the selected one:
//
//   ZvNavRail {
//       height: parent.height
//       items: [ZvNav.item(ZvIcons.home, L10n.home), ZvNav.item(ZvIcons.live, L10n.liveTv)]
//       trailing: [ZvNav.item(ZvIcons.settings, L10n.settings)]
//       selectedIndex: shell.railIndex
//       logo: ZvLogoMark { size: 34 }
//       onSelected: index => shell.go(index)
//   }
//
// It is 96 wide and the safe inset on its start side, filled with the darkest surface and bounded
// by a 1-pixel line at its end edge. When the window is too short for all of it, the whole content,
// logo included, scrolls as one piece, and a button the keyboard moves to is scrolled into view.
// Assistive technology reads each button as a selectable button named by its label.
Item {
    id: root

    property var items: []
    property var trailing: []
    property int selectedIndex: -1
    // The brand mark at the top; none when unset.
    property Component logo
    // The window's safe-area insets (the system's reserved areas): 0 on the desktop.
    property real insetLeft: 0
    property real insetTop: 0
    property real insetRight: 0
    property real insetBottom: 0

    readonly property real startInset: ZvNav.railStartInset(insetLeft, insetRight, LayoutMirroring.enabled)

    signal selected(int index)

    implicitWidth: ZvNav.railWidth(startInset)

    // Scrolls as little as shows the button whole.
    function reveal(button) {
        const top = button.mapToItem(scroller.contentItem, 0, 0).y;
        scroller.contentY = ZvSelectionLooks.revealScroll(scroller.contentY, scroller.height, scroller.contentHeight, top, button.height);
    }

    component RailButton: ZvPressable {
        id: button

        required property var modelData
        // The position counted through both lists.
        required property int position

        objectName: "railButton_" + position
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        width: face.implicitWidth
        height: face.implicitHeight
        pressedScale: ZvTheme.iconButtonPressedScale
        button: true
        dimWhenDisabled: true
        semanticLabel: modelData.label
        selected: position === root.selectedIndex
        onTap: root.selected(position)
        onActiveFocusChanged: if (activeFocus)
            root.reveal(button)

        ZvRailFace {
            id: face

            anchors.fill: parent
            icon: button.modelData.icon
            label: button.modelData.label
            selected: button.selected
            hovered: button.interaction.hovered
            focused: button.interaction.focused
        }
    }

    Rectangle {
        anchors.fill: parent
        color: ZvTheme.surfaceContainerLowest
    }

    Flickable {
        id: scroller

        readonly property real topPadding: ZvNav.railContentPadding(root.insetTop)
        readonly property real bottomPadding: ZvNav.railContentPadding(root.insetBottom)

        objectName: "railScroller"
        // Inside the start inset and the border.
        x: root.LayoutMirroring.enabled ? 1 : root.startInset
        width: root.width - root.startInset - 1
        height: root.height
        clip: true
        contentWidth: width
        contentHeight: topPadding + content.height + bottomPadding
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Item {
            id: content

            // Between the last item and the first trailing one when the rail scrolls.
            readonly property real leastGap: ZvTheme.space3

            y: scroller.topPadding
            width: scroller.width
            height: Math.max(ZvNav.railContentMinHeight(root.height, root.insetTop, root.insetBottom), lead.height + leastGap + tail.height)

            Column {
                id: lead

                width: parent.width

                Loader {
                    objectName: "railLogo"
                    anchors.horizontalCenter: parent.horizontalCenter
                    sourceComponent: root.logo
                }

                Item {
                    width: 1
                    height: 16
                    visible: root.logo !== null
                }

                Column {
                    width: parent.width
                    spacing: ZvTheme.space3

                    Repeater {
                        model: root.items

                        RailButton {
                            required property int index

                            position: index
                        }
                    }
                }
            }

            Column {
                id: tail

                anchors.bottom: parent.bottom
                width: parent.width
                spacing: ZvTheme.space3

                Repeater {
                    model: root.trailing

                    RailButton {
                        required property int index

                        position: root.items.length + index
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "railBorder"
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: ZvTheme.outlineVariant
    }
}
