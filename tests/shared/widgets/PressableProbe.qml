import QtQuick
import Zelvo

// Pressables as controls use them: one that taps (with a focus ring), one with only a long press
// and one with no handler at all.
Rectangle {
    id: root

    property int taps: 0
    property int longPresses: 0
    property real smallestScale: 1

    color: "black"

    Column {
        x: 20
        y: 20
        spacing: 20

        ZvPressable {
            id: tapOnly

            objectName: "tapOnly"
            width: 120
            height: 40
            pressedScale: 0.97
            button: true
            semanticLabel: "Play"
            onTap: root.taps += 1
            onScaleChanged: root.smallestScale = Math.min(root.smallestScale, scale)

            ZvFocusRing {
                radius: 14
                shown: tapOnly.interaction.focused
            }

            Rectangle {
                anchors.fill: parent
                radius: 14
                color: "#FF7A3D"
            }
        }

        ZvPressable {
            objectName: "holdOnly"
            width: 120
            height: 40
            onLongPress: root.longPresses += 1

            Rectangle {
                anchors.fill: parent
                color: "#20202A"
            }
        }

        ZvPressable {
            objectName: "inert"
            width: 120
            height: 40
            pressedScale: 0.97

            Rectangle {
                anchors.fill: parent
                color: "#20202A"
            }
        }
    }
}
