import QtQuick
import Zelvo

// The look of a ZvChannelTile for one interaction: the box, its focus ring, the initials and the
// name.
Item {
    id: root

    property string name
    // A zvLogoGradient, or undefined for the one chosen by name.
    property var gradient
    property zvInteraction interaction

    readonly property real radius: ZvTheme.radius10

    implicitWidth: 96
    implicitHeight: 112

    ZvFocusRing {
        radius: root.radius
        shown: root.interaction.focused
    }

    Rectangle {
        objectName: "tileBox"
        anchors.fill: parent
        radius: root.radius
        color: ZvMediaStyle.tileFill(root.interaction)
        border.width: 1
        border.color: ZvTheme.outlineVariant

        Behavior on color {
            ColorAnimation {
                duration: ZvTheme.durationMedium
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZvTheme.standardCurve
            }
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: ZvTheme.space4
        anchors.rightMargin: ZvTheme.space4
        anchors.verticalCenter: parent.verticalCenter
        spacing: ZvTheme.space4

        ZvChannelLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 48
            name: root.name
            gradient: root.gradient
        }

        ZvContentText {
            objectName: "tileName"
            width: parent.width
            text: root.name
            style: ZvTheme.text.caption
            maxLines: 1
            alignment: ZvContentLayout.Center
            Accessible.ignored: true
        }
    }
}
