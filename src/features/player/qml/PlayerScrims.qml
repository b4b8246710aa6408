import QtQuick
import Zelvo

// The shades that keep the chrome readable over any picture: dark at the top and darker at the
// bottom, and with `sideScrim` a second shade from the end edge (where the channel panel opens)
// fading out 40 % of the way across. They take no pointer input.
Item {
    id: root

    property bool sideScrim: false

    readonly property bool endOnLeft: LayoutMirroring.enabled

    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(0, 0, 0, 0.72)
            }

            GradientStop {
                position: 0.3
                color: Qt.rgba(0, 0, 0, 0.1)
            }

            GradientStop {
                position: 0.58
                color: Qt.rgba(0, 0, 0, 0.1)
            }

            GradientStop {
                position: 1
                color: Qt.rgba(0, 0, 0, 0.88)
            }
        }
    }

    Rectangle {
        objectName: "sideScrim"
        anchors.fill: parent
        visible: root.sideScrim
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: root.endOnLeft ? 0 : 0.6
                color: root.endOnLeft ? Qt.rgba(0, 0, 0, 0.55) : "transparent"
            }

            GradientStop {
                position: root.endOnLeft ? 0.4 : 1
                color: root.endOnLeft ? "transparent" : Qt.rgba(0, 0, 0, 0.55)
            }
        }
    }
}
