import QtQuick
import Zelvo

// The splash's progress bar: a faint track 3 high and, from its start edge, a fill of `value` of
// its width, fading in from the left in the accent and glowing.
Item {
    id: root

    // The fraction done, 0 to 1.
    property real value: 0

    implicitHeight: 3

    Accessible.role: Accessible.ProgressBar
    Accessible.name: ZvProgressMath.percentText(value)

    Rectangle {
        anchors.fill: parent
        radius: ZvTheme.radius2
        color: ZvTheme.splashTrack
    }

    Item {
        id: fill

        objectName: "splashProgressFill"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.width * Math.max(0, Math.min(1, root.value))
        visible: width > 0

        ZvShadow {
            anchors.fill: parent
            radius: ZvTheme.radius2
            color: Qt.alpha(ZvTheme.accent, 0.8)
            blur: 12
        }

        Rectangle {
            anchors.fill: parent
            radius: ZvTheme.radius2
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: Qt.alpha(ZvTheme.accent, 0.2)
                }
                GradientStop {
                    position: 1
                    color: ZvTheme.accent
                }
            }
        }
    }
}
