import QtQuick
import Zelvo

// A thin progress bar: the fill grows from the start edge (the right in a mirrored layout) to
// `value` of the track, moving over 240 ms on the standard curve. Values outside 0..1 are clamped
// and one that is not a number fills nothing. Announced as its percentage ("64%").
Item {
    id: root

    // The fraction done, 0 to 1.
    property real value: 0
    // Fills in the info blue instead of the accent.
    property bool info: false
    // 5 high instead of 3.
    property bool thick: false
    // Square ends instead of fully rounded ones.
    property bool square: false
    property color trackColor: Qt.alpha(ZvTheme.white, 0.18)
    readonly property real fraction: ZvProgressMath.filledFraction(value)

    implicitWidth: 120
    implicitHeight: thick ? 5 : 3

    Accessible.role: Accessible.ProgressBar
    Accessible.name: ZvProgressMath.percentText(value)

    Rectangle {
        id: track

        anchors.fill: parent
        radius: root.square ? 0 : height
        color: root.trackColor

        Rectangle {
            objectName: "progressFill"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: track.width * root.fraction
            radius: track.radius
            color: root.info ? ZvTheme.info : ZvTheme.accent

            Behavior on width {
                NumberAnimation {
                    duration: ZvTheme.durationMedium
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: ZvTheme.standardCurve
                }
            }
        }
    }
}
