import QtQuick

// A small screen for the stage's own tests: taps, typing, a fake service's timer driving an
// animation, a long press timed in C++, mirrored anchors and repeated items.
Rectangle {
    id: root

    property string title: "untitled"
    property int taps: 0
    property string submitted: ""

    color: "#08080B"

    Text {
        objectName: "title"
        text: root.title
        color: "#F5F1EB"
    }

    Rectangle {
        objectName: "tapTarget"
        x: 20
        y: 40
        width: 120
        height: 60
        color: "#FF7A3D"

        TapHandler {
            onTapped: root.taps += 1
            onPressedChanged: pressed ? alarm.press() : alarm.release()
        }
    }

    TextInput {
        objectName: "field"
        x: 20
        y: 120
        width: 200
        height: 30
        focus: true
        color: "#F5F1EB"
        Keys.onReturnPressed: root.submitted = text
    }

    Rectangle {
        objectName: "slider"
        y: 170
        width: 10
        height: 10
        x: alarm.ringing ? 200 : 0
        color: "#7CC4FF"

        Behavior on x {
            NumberAnimation {
                duration: 400
            }
        }
    }

    Rectangle {
        objectName: "startAligned"
        anchors.left: parent.left
        y: 200
        width: 50
        height: 20
        color: "#5BD69B"
    }

    Row {
        y: 240

        Repeater {
            model: 3

            Rectangle {
                objectName: "cell"
                width: 20
                height: 20
                color: "#FFC65C"
            }
        }
    }
}
