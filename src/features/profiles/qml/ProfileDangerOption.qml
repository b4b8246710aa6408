import QtQuick
import Zelvo

// The red choice of a menu sheet: the trash icon and the label in #FF8C8C on a faint red box (at
// least 50 high, radius 14). It shrinks to 0.985 while pressed and shows the focus ring with
// keyboard focus.
ZvPressable {
    id: option

    property string label

    pressedScale: 0.985
    button: true
    semanticLabel: label
    implicitWidth: row.implicitWidth + 32
    implicitHeight: Math.max(50, row.implicitHeight)

    Rectangle {
        anchors.fill: parent
        radius: ZvTheme.radius8
        color: Qt.alpha(ZvTheme.error, 0.08)
    }

    ZvFocusRing {
        radius: ZvTheme.radius8
        shown: option.interaction.focused
    }

    Row {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: ZvTheme.space8
        anchors.rightMargin: ZvTheme.space8
        anchors.verticalCenter: parent.verticalCenter
        spacing: ZvTheme.space7

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.trash
            size: 18
            color: ZvTheme.errorLight
        }

        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 18 - row.spacing
            text: option.label
            style: ZvTheme.text.titleSmall.withSize(14).withColor(ZvTheme.errorLight)
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
