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
        radius: 14
        color: Qt.alpha(ZvTheme.error, 0.08)
    }

    ZvFocusRing {
        radius: 14
        shown: option.interaction.focused
    }

    Row {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14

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
