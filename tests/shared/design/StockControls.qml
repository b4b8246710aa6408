import QtQuick
import QtQuick.Controls

// What the Zv controls do not draw themselves: plain text and stock controls, left to the theme's
// application-wide defaults.
Item {
    Text {
        objectName: "plainText"
        text: "Live"
    }

    TextField {
        objectName: "field"
        y: 40
    }

    ScrollBar {
        objectName: "scrollBar"
        x: 300
        height: 200
        size: 0.3
        active: true
        orientation: Qt.Vertical
    }
}
