import QtQuick
import Zelvo

// The same cards twice: on the left inside a ZvShadowBatch with their shadows batched, on the
// right (640 further) each drawing its own. A light bar lies under the cards' shadows, declared
// before the cards.
Rectangle {
    id: root

    color: "#3A3A48"

    component Card: Item {
        id: card

        property alias batched: shadow.batched

        width: 120
        height: 180

        ZvShadow {
            id: shadow

            objectName: card.objectName + "Shadow"
            anchors.fill: parent
            radius: 14
            color: Qt.rgba(0, 0, 0, 0.8)
            offsetY: 12
            blur: 28
            spread: -12
            opaqueShape: true
        }

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: "#17171E"
        }
    }

    component Cards: Item {
        id: cards

        property bool batched

        width: 640
        height: 400

        Rectangle {
            x: 20
            y: 250
            width: 600
            height: 12
            color: "#F5F1EB"
        }

        Item {
            objectName: "holder"
            x: 40
            y: 60

            Card {
                objectName: "first"
                batched: cards.batched
            }
        }

        Card {
            objectName: "second"
            x: 240
            y: 60
            batched: cards.batched
        }

        Card {
            objectName: "third"
            x: 440
            y: 60
            batched: cards.batched
        }
    }

    ZvShadowBatch {
        objectName: "batch"
        width: 640
        height: 400

        Cards {
            batched: true
        }
    }

    Cards {
        objectName: "apart"
        x: 640
        batched: false
    }
}
