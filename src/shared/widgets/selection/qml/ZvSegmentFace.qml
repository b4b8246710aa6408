import QtQuick
import Zelvo

// The look of one cell of a segmented control: a 38-pixel box with radius 10, raised and lit when
// selected, holding the icon (14) and the label, centred 6 pixels apart on one line. The box's fill
// and shadow fade over 240 ms on the standard curve.
Item {
    id: face

    property string label
    property int icon: -1
    property bool selected
    // Keyboard focus: the focus ring shows.
    property bool focused

    readonly property color foreground: ZvSelectionLooks.segmentForeground(selected)

    implicitWidth: content.implicitWidth
    implicitHeight: 38

    component Fade: ColorAnimation {
        duration: ZvSelectionLooks.changeDuration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZvTheme.standardCurve
    }

    ZvShadow {
        anchors.fill: box
        radius: box.radius
        color: ZvSelectionLooks.segmentShadow(face.selected)
        offsetY: 4
        blur: 12

        Behavior on color {
            Fade {}
        }
    }

    Rectangle {
        id: box

        anchors.fill: parent
        radius: ZvTheme.radius6
        color: ZvSelectionLooks.segmentBackground(face.selected)

        Behavior on color {
            Fade {}
        }

        ZvFocusRing {
            radius: box.radius
            shown: face.focused
        }
    }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: ZvTheme.space3

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: face.icon >= 0
            icon: face.icon
            size: 14
            color: face.foreground
        }

        ZvLabel {
            readonly property real room: face.width - (face.icon >= 0 ? 14 + content.spacing : 0)

            objectName: "segmentLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, room)
            style: ZvSelectionLooks.segmentLabelStyle(ZvTheme.text.titleSmall)
            color: face.foreground
            text: face.label
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
