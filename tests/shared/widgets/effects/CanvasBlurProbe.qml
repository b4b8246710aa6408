import QtQuick
import Zelvo

// Two white squares under a blur, the scrim's over the window or a glass panel's over both: the
// left square on nothing (the window's canvas shows there), the right one on a canvas-coloured
// page of its own.
Item {
    // "scrim" or "glass".
    property string effect

    Item {
        id: page

        anchors.fill: parent

        Rectangle {
            x: 50
            y: 50
            width: 100
            height: 100
            color: "white"
        }

        Rectangle {
            x: 200
            width: 200
            height: 200
            color: ZvTheme.canvas

            Rectangle {
                x: 50
                y: 50
                width: 100
                height: 100
                color: "white"
            }
        }
    }

    ZvBlurScrim {
        objectName: "scrim"
        anchors.fill: parent
        visible: parent.effect === "scrim"
        t: 1
        backdrop: page
    }

    ZvGlass {
        objectName: "glass"
        x: 10
        y: 10
        width: 370
        height: 180
        visible: parent.effect === "glass"
        backdrop: page
    }
}
