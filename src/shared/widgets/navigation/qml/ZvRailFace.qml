import QtQuick
import Zelvo

// The look of one rail button: an 80-wide block with radius 16 holding, 8 from its top and
// bottom, the 56 × 34 pill with the icon and, 5 below it, the centred label. The selected button's
// pill is lit in the accent and its icon and label brighten; the pointer lights the pill in white.
// Keyboard focus fills the block with the rail's colour and rings it. The pill's fill changes over
// 240 ms on the standard curve.
Item {
    id: face

    property int icon: ZvIcons.home
    property string label
    property bool selected
    property bool hovered
    // Keyboard focus.
    property bool focused

    readonly property zvRailLook look: ZvNav.railLook(selected, hovered, focused)

    implicitWidth: 80
    implicitHeight: content.height + 2 * 8

    Rectangle {
        objectName: "railBlock"
        anchors.fill: parent
        radius: ZvTheme.radius9
        color: face.look.blockFill

        ZvFocusRing {
            objectName: "railFocusRing"
            radius: parent.radius
            shown: face.focused
        }
    }

    Column {
        id: content

        y: 8
        width: parent.width
        spacing: ZvTheme.railItemSpacing

        Rectangle {
            objectName: "railPill"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 34
            radius: height / 2
            color: face.look.pillFill

            Behavior on color {
                ColorAnimation {
                    duration: ZvNav.changeDuration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: ZvTheme.standardCurve
                }
            }

            ZvIcon {
                objectName: "railIcon"
                anchors.centerIn: parent
                icon: face.icon
                color: face.look.iconColor
            }
        }

        ZvLabel {
            objectName: "railLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, face.width)
            style: ZvNav.railLabelStyle(ZvTheme.text)
            color: face.look.labelColor
            text: face.label
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            // The button speaks its label itself.
            Accessible.ignored: true
        }
    }
}
