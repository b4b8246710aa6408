import QtQuick
import Zelvo

// How far the current programme has run: a thin track filled from the left to `progress` (0..1)
// with a white knob at the edge of the fill, left to right in either language.
Item {
    id: root

    property real progress: 0

    readonly property real shown: Math.max(0, Math.min(1, progress))

    implicitWidth: 120
    implicitHeight: 14
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Accessible.role: Accessible.ProgressBar
    Accessible.name: ZvProgressMath.percentText(progress)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 4
        radius: ZvTheme.radius3
        color: Qt.alpha(ZvTheme.white, 0.2)
    }

    Rectangle {
        objectName: "programmeFill"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * root.shown
        height: 4
        radius: ZvTheme.radius3
        color: ZvTheme.accent
    }

    Rectangle {
        objectName: "programmeKnob"
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width * root.progress - width / 2
        width: 14
        height: 14
        radius: width / 2
        color: ZvTheme.white
    }
}
