import QtQuick
import Zelvo

// A progress bar 200 wide at (20, 20) whose value the test sets.
Rectangle {
    id: root

    property real value: 0

    color: "black"

    ZvProgressBar {
        objectName: "bar"
        x: 20
        y: 20
        width: 200
        value: root.value
    }
}
