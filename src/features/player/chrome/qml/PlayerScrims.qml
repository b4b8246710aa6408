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
                color: Qt.alpha(ZvTheme.black, 0.72)
            }

            GradientStop {
                position: 0.3
                color: Qt.alpha(ZvTheme.black, 0.1)
            }

            GradientStop {
                position: 0.58
                color: Qt.alpha(ZvTheme.black, 0.1)
            }

            GradientStop {
                position: 1
                color: Qt.alpha(ZvTheme.black, 0.88)
            }
        }
    }

    // Drawn only over the band it shades: beyond it the shade is transparent, and blending it
    // there would cost as much as anywhere else.
    Rectangle {
        objectName: "sideScrim"
        x: root.endOnLeft ? 0 : parent.width - width
        width: parent.width * 0.4
        height: parent.height
        visible: root.sideScrim
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: root.endOnLeft ? Qt.alpha(ZvTheme.black, 0.55) : "transparent"
            }

            GradientStop {
                position: 1
                color: root.endOnLeft ? "transparent" : Qt.alpha(ZvTheme.black, 0.55)
            }
        }
    }
}
