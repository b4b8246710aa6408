import QtQuick
import Zelvo

// A picture, red over green with a white square in the red, at (40, 40) and 240 × 136, drawn by
// ZvRoundedClip with corners of 24 over a blue ground, magnified `zoom` times and moved by `shift`.
Rectangle {
    property real zoom: 1
    property point shift: Qt.point(0, 0)

    color: "#0000FF"

    Item {
        id: picture

        objectName: "picture"
        x: 40
        y: 40
        width: 240
        height: 136

        Rectangle {
            width: parent.width
            height: parent.height / 2
            color: "#FF0000"
        }

        Rectangle {
            y: parent.height / 2
            width: parent.width
            height: parent.height / 2
            color: "#00FF00"
        }

        Rectangle {
            x: 96
            y: 40
            width: 24
            height: 24
            color: "#FFFFFF"
        }
    }

    ZvRoundedClip {
        objectName: "clip"
        anchors.fill: picture
        source: picture
        radius: 24
        zoom: parent.zoom
        shift: parent.shift
    }
}
