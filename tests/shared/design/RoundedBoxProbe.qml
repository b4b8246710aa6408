import QtQuick
import Zelvo

// Over a blue ground: a rounded box at (40, 40) and the same box drawn by Rectangle at (40, 200),
// both 200 × 100 with corners of 24, a red fill and a green border 4 wide; and at (260, 40) a box
// of 100 × 100 with nothing to show.
Rectangle {
    color: "#0000FF"

    ZvRoundedBox {
        objectName: "box"
        x: 40
        y: 40
        width: 200
        height: 100
        radius: 24
        color: "#FF0000"
        borderWidth: 4
        borderColor: "#00FF00"
    }

    Rectangle {
        x: 40
        y: 200
        width: 200
        height: 100
        radius: 24
        color: "#FF0000"
        border.width: 4
        border.color: "#00FF00"
    }

    ZvRoundedBox {
        objectName: "clearBox"
        x: 260
        y: 40
        width: 100
        height: 100
        radius: 24
        color: "transparent"
        borderWidth: 0
        borderColor: "#00FF00"
    }
}
