import QtQuick
import Zelvo

// A row of three posters 12 pixels apart, as a grid lays them out, on a light ground, each shadow
// reaching under the cards beside it: on the left inside a ZvShadowBatch with their shadows
// batched, on the right (640 further) with the same shadows, each drawing its own, declared
// before all three cards.
Rectangle {
    id: root

    color: "#F5F1EB"

    component CardShadow: ZvShadow {
        width: 120
        height: 180
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.8)
        offsetY: 12
        blur: 28
        spread: -12
        opaqueShape: true
    }

    component CardFace: Rectangle {
        width: 120
        height: 180
        radius: 8
        color: "#17171E"
    }

    component BatchedCard: Item {
        property alias faceName: face.objectName

        y: 60
        width: 120
        height: 180

        CardShadow {
            batched: true
        }

        CardFace {
            id: face
        }
    }

    ZvShadowBatch {
        objectName: "batch"
        width: 640
        height: 400

        BatchedCard {
            x: 40
        }

        BatchedCard {
            faceName: "middleFace"
            x: 172
        }

        BatchedCard {
            x: 304
        }
    }

    Item {
        objectName: "layered"
        x: 640
        width: 640
        height: 400

        CardShadow {
            x: 40
            y: 60
        }

        CardShadow {
            x: 172
            y: 60
        }

        CardShadow {
            x: 304
            y: 60
        }

        CardFace {
            x: 40
            y: 60
        }

        CardFace {
            objectName: "middleFace"
            x: 172
            y: 60
        }

        CardFace {
            x: 304
            y: 60
        }
    }
}
