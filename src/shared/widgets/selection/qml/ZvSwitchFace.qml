import QtQuick
import Zelvo

// The look of a switch: a 46 × 28 track, accent when on, with its thumb at the start side when off
// and at the end side when on, centred in a target 44 pixels high. ZvSwitch shows it for its value
// and keyboard focus; a preview may show it in any state.
//
// The thumb travels over 240 ms on a springy curve that overshoots its end, or on the standard
// curve under reduce motion; the colours fade over the same time.
Item {
    id: face

    property bool value
    // Keyboard focus: the focus ring shows.
    property bool focused

    readonly property bool mirrored: LayoutMirroring.enabled

    implicitWidth: ZvSelectionLooks.switchWidth
    implicitHeight: ZvSelectionLooks.switchHeight

    Rectangle {
        id: track

        objectName: "switchTrack"
        anchors.verticalCenter: parent.verticalCenter
        width: ZvSelectionLooks.switchWidth
        height: 28
        radius: height / 2
        color: ZvSelectionLooks.switchTrack(face.value)

        Behavior on color {
            ColorAnimation {
                duration: ZvSelectionLooks.changeDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZvTheme.standardCurve
            }
        }

        ZvFocusRing {
            radius: track.radius
            shown: face.focused
        }

        Rectangle {
            // How far it has travelled from off to on: the value animates, not the side, so that
            // a change of direction moves it at once.
            property real travel: face.value ? 1 : 0

            objectName: "switchThumb"
            x: ZvSelectionLooks.switchThumbX(travel, face.mirrored)
            y: 3
            width: 22
            height: 22
            radius: width / 2
            color: ZvSelectionLooks.switchThumb(face.value)

            Behavior on travel {
                NumberAnimation {
                    duration: ZvSelectionLooks.changeDuration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: ZvSelectionLooks.switchThumbCurve(ZvTheme.reduceMotion)
                }
            }

            Behavior on color {
                ColorAnimation {
                    duration: ZvSelectionLooks.changeDuration
                }
            }
        }
    }
}
