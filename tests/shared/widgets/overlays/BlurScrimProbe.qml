import QtQuick
import Zelvo

// Two white squares under a blurring scrim: the left one on nothing (the window's canvas shows
// there), the right one on a canvas-coloured page of its own.
Item {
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
        t: 1
        backdrop: page
    }
}
