import QtQuick
import Zelvo

// The four loaders in a row that the test hides and shows as a whole, as a tab would be.
Rectangle {
    id: root

    property bool shown: true

    color: "black"

    Row {
        x: 20
        y: 20
        spacing: 20
        visible: root.shown

        ZvOrbitLoader {
            objectName: "orbit"
            size: 56
        }

        ZvSpinner {
            objectName: "spinner"
            size: 40
            strokeWidth: 4
        }

        ZvEqualizer {
            objectName: "equalizer"
            size: 12
        }

        ZvLiveDot {
            objectName: "liveDot"
        }
    }
}
