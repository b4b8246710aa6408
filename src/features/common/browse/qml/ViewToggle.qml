import QtQuick
import Zelvo

// The switch between a grid and a list: two 38-pixel buttons in a box, the current one filled.
// A tap reports its view (true for the grid), also when it is already the current one.
//
//   ViewToggle { grid: page.grid; onChanged: grid => page.grid = grid }
Rectangle {
    id: root

    property bool grid: true

    signal changed(bool grid)

    implicitWidth: row.width + 6
    implicitHeight: row.height + 6
    radius: ZvTheme.radius8
    color: ZvTheme.fieldFill
    border.width: 1
    border.color: ZvTheme.outlineVariant

    component ToggleButton: ZvPressable {
        id: button

        property int icon
        property bool current

        width: 38
        height: 38
        pressedScale: 0.97
        button: true
        selected: current

        Rectangle {
            objectName: "viewToggleFill"
            anchors.fill: parent
            radius: ZvTheme.viewToggleRadius
            color: button.current ? ZvTheme.surfaceContainerHighest : "transparent"

            Behavior on color {
                ColorAnimation {
                    duration: ZvTheme.durationMedium
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: ZvTheme.standardCurve
                }
            }
        }

        ZvFocusRing {
            radius: ZvTheme.viewToggleRadius
            shown: button.interaction.focused
        }

        ZvIcon {
            anchors.centerIn: parent
            icon: button.icon
            size: 18
            color: button.current ? ZvTheme.textPrimary : ZvTheme.textMuted

            Behavior on color {
                ColorAnimation {
                    duration: ZvTheme.durationMedium
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: ZvTheme.standardCurve
                }
            }
        }
    }

    Row {
        id: row

        x: 3
        y: 3

        ToggleButton {
            objectName: "gridViewButton"
            icon: ZvIcons.grid
            current: root.grid
            semanticLabel: L10n.gridView
            onTap: root.changed(true)
        }

        ToggleButton {
            objectName: "listViewButton"
            icon: ZvIcons.list
            current: !root.grid
            semanticLabel: L10n.listView
            onTap: root.changed(false)
        }
    }
}
