import QtQuick
import Zelvo

// Over a blue ground, side by side: a rounded box that shows a change of its colour over 160 ms,
// and a Rectangle that shows it through a ColorAnimation of the same length; both in `shown`.
Rectangle {
    id: root

    property color shown: "#FF0000"

    color: "#0000FF"

    ZvRoundedBox {
        objectName: "box"
        x: 20
        y: 20
        width: 100
        height: 100
        color: root.shown
        colorChangeDuration: 160
    }

    Rectangle {
        objectName: "reference"
        x: 140
        y: 20
        width: 100
        height: 100
        color: root.shown

        Behavior on color {
            ColorAnimation {
                duration: 160
            }
        }
    }
}
