import QtQuick
import Zelvo

// Shadows, a glass panel over stripes and an ambient glow, on black.
Rectangle {
    id: root

    color: "black"

    ZvShadow {
        objectName: "cardShadow"
        anchors.fill: card
        radius: 16
        color: "red"
        offsetY: 12
        blur: 28
        spread: -12
    }

    Rectangle {
        id: card

        objectName: "card"
        x: 40
        y: 40
        width: 140
        height: 180
        radius: 16
    }

    ZvShadow {
        objectName: "wideCardShadow"
        x: 40
        y: 560
        width: 300
        height: 200
        radius: 16
        color: "red"
        offsetY: 12
        blur: 28
        spread: -12
    }

    // The focus ring as two shadows without blur.
    ZvShadow {
        anchors.fill: button
        radius: 14
        color: "#F5F1EB"
        spread: 5
    }

    ZvShadow {
        anchors.fill: button
        radius: 14
        color: "#08080B"
        spread: 3
    }

    Rectangle {
        id: button

        objectName: "button"
        x: 400
        y: 40
        width: 100
        height: 40
        radius: 14
        color: "#FF7A3D"
    }

    Row {
        id: stripes

        x: 40
        y: 300

        Repeater {
            model: 75

            Rectangle {
                required property int index

                width: 4
                height: 200
                color: index % 2 === 0 ? "black" : "white"
            }
        }
    }

    ZvGlass {
        objectName: "glass"
        x: 80
        y: 340
        width: 200
        height: 100
        radius: 20
        padding: 10
        backdrop: stripes

        Rectangle {
            objectName: "glassContent"
            width: 20
            height: 20
            color: "#00FF00"
        }
    }

    ZvAmbient {
        objectName: "ambient"
        color: "#FF7A3D"
        size: Qt.size(100, 100)
        intensity: 1
        coreLeft: 900
        coreTop: 300
    }

    ZvAmbient {
        objectName: "endAmbient"
        color: "#7CC4FF"
        size: Qt.size(60, 40)
        coreRight: 20
        coreTop: 10
    }
}
