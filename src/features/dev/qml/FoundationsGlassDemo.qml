import QtQuick
import Zelvo

// The glass sample: a frosted panel over an ember-to-violet-to-halo gradient, both cut to
// rounded corners.
Item {
    id: root

    implicitHeight: 88

    Rectangle {
        id: artwork

        anchors.fill: parent
        radius: ZvTheme.radius10
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: ZvTheme.accent
            }

            GradientStop {
                position: 0.5
                color: ZvTheme.devGlassViolet
            }

            GradientStop {
                position: 1
                color: ZvTheme.info
            }
        }
    }

    ZvGlass {
        anchors.fill: parent
        anchors.margins: ZvTheme.space7
        backdrop: artwork
        radius: ZvTheme.radius7
        tint: ZvTheme.devGlassPanel
        borderColor: Qt.alpha(ZvTheme.white, 0.078)
    }
}
