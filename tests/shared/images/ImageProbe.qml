import QtQuick
import Zelvo

// ZvImages in a row, one per source, each at the same size; a failed one shows its fallback.
Rectangle {
    id: root

    property var sources: []
    // Widths per image; when empty, every image is imageWidth wide.
    property var widths: []
    property real imageWidth: 120
    property real imageHeight: 180
    property real radius: 0
    property bool withFallback: true

    color: "black"

    Flow {
        anchors.fill: parent
        spacing: 4

        Repeater {
            model: root.sources

            ZvImage {
                objectName: "image" + index
                width: root.widths.length > index ? root.widths[index] : root.imageWidth
                height: root.imageHeight
                radius: root.radius
                source: modelData
                fallback: root.withFallback ? initials : null
            }
        }
    }

    Component {
        id: initials

        Rectangle {
            objectName: "fallback"
            color: "#2F7DFF"
        }
    }
}
