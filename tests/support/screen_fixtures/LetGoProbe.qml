import QtQuick

// A screen with an item that animates, for the stage's end: the test lets go of it with
// deleteLater, as a list lets go of its delegates.
Item {
    id: root

    property Item spinner: null

    Component {
        id: spinning

        Rectangle {
            width: 10
            height: 10
            color: "transparent"

            Behavior on x {
                NumberAnimation { duration: 100 }
            }

            NumberAnimation on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
            }
        }
    }

    Component.onCompleted: spinner = spinning.createObject(root)
}
