import QtQuick
import QtQuick.Controls
import Zelvo

// A screen for the stage's input helpers: a long clipped list of tappable rows, an item covered by
// another that takes input, a hover region, a touch target, three items in the Tab chain, a text
// field, an open popup with a button, and the theme's switches as the screen reads them.
Rectangle {
    id: root

    property int tappedRow: -1
    property int popupTaps: 0
    property int coveredTaps: 0
    property string tapDevice: ""
    readonly property bool hovered: hover.hovered
    readonly property bool reduceMotion: ZvTheme.reduceMotion
    readonly property color canvas: ZvTheme.canvas
    readonly property bool rightToLeft: L10n.rightToLeft

    color: "#08080B"

    ListView {
        objectName: "list"
        width: 200
        height: 400
        clip: true
        model: 500

        delegate: Rectangle {
            required property int index

            objectName: "row_" + index
            width: 200
            height: 40
            color: index % 2 ? "#17171E" : "#20202A"

            TapHandler {
                onTapped: root.tappedRow = index
            }
        }
    }

    Rectangle {
        objectName: "coveredTarget"
        x: 220
        width: 100
        height: 60
        color: "#FF7A3D"

        TapHandler {
            onTapped: root.coveredTaps += 1
        }
    }

    MouseArea {
        objectName: "scrim"
        x: 210
        width: 160
        height: 80
    }

    Rectangle {
        objectName: "hoverTarget"
        x: 220
        y: 100
        width: 100
        height: 40
        color: "#7CC4FF"

        HoverHandler {
            id: hover
        }
    }

    Rectangle {
        objectName: "touchTarget"
        x: 220
        y: 160
        width: 100
        height: 40
        color: "#5BD69B"

        TapHandler {
            onTapped: (point, button) => root.tapDevice = point.device.type === PointerDevice.TouchScreen ? "touch" : "mouse"
        }
    }

    Column {
        x: 220
        y: 220
        spacing: 4

        Repeater {
            model: ["first", "second", "third"]

            Rectangle {
                required property string modelData

                objectName: modelData
                width: 100
                height: 20
                activeFocusOnTab: true
                color: activeFocus ? "#F5F1EB" : "#2C2C38"
            }
        }
    }

    TextInput {
        objectName: "field"
        x: 220
        y: 320
        width: 150
        height: 30
        color: "#F5F1EB"
    }

    Popup {
        x: 20
        y: 440
        width: 160
        height: 80
        visible: true
        closePolicy: Popup.NoAutoClose

        Rectangle {
            objectName: "popupButton"
            anchors.fill: parent
            color: "#FFC65C"

            TapHandler {
                onTapped: root.popupTaps += 1
            }
        }
    }
}
