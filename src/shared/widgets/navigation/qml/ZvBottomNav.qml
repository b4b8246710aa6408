import QtQuick
import QtQuick.Window
import Zelvo

// The floating bar of compact windows: a dark frosted panel holding one button per destination,
// each an equal share of its width, in reading order (from the right in Arabic). The button at
// `selectedIndex` shows selected; any other index (the shell passes -1 when the current
// destination has no button) selects none. A tap, Return, Enter, Space or Select on a button
// reports its index, also for the selected one:
//
//   ZvBottomNav {
//       items: [ZvNav.item(ZvIcons.home, L10n.home), ZvNav.item(ZvIcons.live, L10n.liveTv)]
//       selectedIndex: shell.phoneIndex
//       backdrop: pages
//       onSelected: index => shell.go(index)
//   }
//
// `items` holds zvNavItem values (or objects with the same `icon` and `label`). A compact bar
// (`compact`, or a window below 380 wide when that is left unset) is 62 high with radius 22 and
// labels only its selected button; otherwise 70 and 24. The shell places it with ZvNav.marginOf
// and keeps content clear of ZvNav.occupiedHeight. Assistive technology reads each button as a
// selectable button named by its label.
Item {
    id: root

    property var items: []
    property int selectedIndex: -1
    // A bool, or undefined to follow the window's width.
    property var compact
    // What the panel frosts: the page content behind it, never one of the bar's ancestors.
    property Item backdrop

    readonly property bool isCompact: typeof compact === "boolean" ? compact : ZvNav.isCompact(Window.width)

    signal selected(int index)

    implicitHeight: ZvNav.barHeight(isCompact)

    ZvShadow {
        anchors.fill: parent
        radius: panel.radius
        color: Qt.alpha(ZvTheme.shadow, 0.6)
        offsetY: 18
        blur: 40
    }

    ZvGlass {
        id: panel

        objectName: "navBarPanel"
        anchors.fill: parent
        backdrop: root.backdrop
        radius: ZvNav.barRadius(root.isCompact)
    }

    Row {
        id: cells

        x: 6
        width: parent.width - 2 * 6
        height: parent.height

        Repeater {
            id: buttons

            model: root.items

            ZvPressable {
                id: button

                required property var modelData
                required property int index

                objectName: "navButton_" + index
                width: cells.width / Math.max(1, buttons.count)
                height: cells.height
                pressedScale: ZvTheme.iconButtonPressedScale
                button: true
                dimWhenDisabled: true
                semanticLabel: modelData.label
                selected: index === root.selectedIndex
                onTap: root.selected(index)

                ZvBottomNavFace {
                    anchors.fill: parent
                    icon: button.modelData.icon
                    label: button.modelData.label
                    compact: root.isCompact
                    selected: button.selected
                    hovered: button.interaction.hovered
                    focused: button.interaction.focused
                }
            }
        }
    }
}
