import QtQuick
import Zelvo

// Shadows under opaque cards, twice: on the left they leave out what the card hides, on the right
// (640 further) they draw the whole picture; everything else is alike. The raised card, scaled,
// lies between x 200 and 434 above y 340. Below them a hollow shadow with no card over it shows
// where it leaves out.
Rectangle {
    id: root

    color: "#3A3A48"

    component Card: Item {
        id: card

        property bool hollow
        property real radius: 14
        property real offsetY: 12
        property real blur: 28
        property real spread: -12
        property color shadowColor: Qt.rgba(0, 0, 0, 0.8)
        property bool covered: true

        ZvShadow {
            objectName: card.objectName + "Shadow"
            anchors.fill: parent
            radius: card.radius
            color: card.shadowColor
            offsetY: card.offsetY
            blur: card.blur
            spread: card.spread
            opaqueShape: card.hollow
        }

        Rectangle {
            anchors.fill: parent
            visible: card.covered
            radius: card.radius
            color: "#17171E"
        }
    }

    component Samples: Item {
        id: samples

        property bool hollow

        width: 640
        height: root.height

        Card {
            objectName: samples.hollow ? "rest" : "restWhole"
            x: 40
            y: 60
            width: 120
            height: 180
            hollow: samples.hollow
        }

        // Raised: lifted, scaled and with a deeper shadow.
        Card {
            x: 260
            y: 56
            width: 120
            height: 180
            scale: 1.03
            offsetY: 20
            blur: 40
            spread: -14
            shadowColor: Qt.rgba(0, 0, 0, 0.9)
            hollow: samples.hollow
        }

        // A grid's cell: neither placed nor sized in whole pixels.
        Card {
            x: 470.5
            y: 60.25
            width: 133.3
            height: 199.95
            hollow: samples.hollow
        }

        // Fading in.
        Card {
            x: 60
            y: 360
            width: 160
            height: 240
            opacity: 0.6
            hollow: samples.hollow
        }

        // Square corners and a sideways offset.
        ZvShadow {
            x: 300
            y: 380
            width: 200
            height: 120
            color: "#CC3060"
            offsetX: 10
            offsetY: -6
            blur: 20
            opaqueShape: samples.hollow

            Rectangle {
                anchors.fill: parent
                color: "#F5F1EB"
            }
        }
    }

    Samples {
        hollow: true
    }

    Samples {
        x: 640
        hollow: false
    }

    Card {
        objectName: "bare"
        x: 60
        y: 660
        width: 80
        height: 120
        offsetY: 0
        hollow: true
        covered: false
    }
}
