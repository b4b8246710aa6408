import QtQuick
import Zelvo

// The player's settings panel as the player frames it: at the end edge of a dark stand-in of the
// video, on #121218 with a hairline on its start side, its start corners rounded while it is
// narrower than the window. Wide windows show it 600 wide (two columns) beside a narrow one-column
// panel with the subtitle size and style open; smaller windows show one panel across the whole
// width, with the style open when it stands in one column. Choices act on the fake engine.
Rectangle {
    id: gallery

    // The player's PlaybackController.
    property var controller
    property int aspect: AspectMode.Fit

    readonly property bool wide: width >= 1000

    color: "#07080C"

    component PanelFrame: Item {
        id: frame

        property bool rounded: true
        property bool styleOpen: false

        objectName: "settingsFrame"

        // Rounded all round, then squared again on the end side.
        Rectangle {
            anchors.fill: parent
            radius: frame.rounded ? 28 : 0
            color: "#121218"
        }

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width / 2
            color: "#121218"
        }

        // The hairline on the start side.
        Rectangle {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: frame.rounded ? 28 : 0
            anchors.bottomMargin: frame.rounded ? 28 : 0
            width: 1
            color: Qt.rgba(1, 1, 1, 0.12)
        }

        PlayerSettingsPanel {
            id: panel

            anchors.fill: parent
            anchors.topMargin: 18
            anchors.bottomMargin: 18
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            controller: gallery.controller
            aspect: gallery.aspect
            onAspectChosen: mode => gallery.aspect = mode
            Component.onCompleted: {
                if (frame.styleOpen)
                    panel.model.toggleStyle();
            }
        }
    }

    // The stand-in of the video: a soft glow where the picture's subject would be.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#1B2233"
            }
            GradientStop {
                position: 1
                color: "#07080C"
            }
        }

        Rectangle {
            x: parent.width * 0.08
            y: parent.height * 0.3
            width: parent.width * 0.3
            height: width
            radius: width / 2
            color: "#2A3552"
            opacity: 0.6
        }
    }

    PanelFrame {
        objectName: "narrowFrame"
        visible: gallery.wide
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 360
        rounded: false
        styleOpen: true
    }

    PanelFrame {
        objectName: "mainFrame"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: gallery.width >= 760 ? 600 : gallery.width
        rounded: width < gallery.width
        styleOpen: width - 40 < 520
    }
}
