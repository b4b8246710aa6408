import QtQuick
import Zelvo

// A pill-shaped chip of the player (aspect, speed, quality, subtitles, guide, channels,
// favourite): a 14-pixel icon and the label, light when `active`, else a faint white pill with a
// white edge. It shrinks to 0.97 while pressed and shows the focus ring under keyboard focus;
// assistive technology reads the label, as a button, selected while active.
ZvPressable {
    id: root

    property string label
    required property int icon
    // The icon's colour, or undefined for the label's.
    property var iconColor
    property bool active: false

    readonly property color foreground: active ? ZvTheme.onTextPrimary : ZvTheme.white

    signal activated

    implicitWidth: content.implicitWidth + 24
    implicitHeight: 32
    pressedScale: 0.97
    button: true
    dimWhenDisabled: true
    semanticLabel: label
    selected: active
    onTap: activated()

    Rectangle {
        id: pill

        objectName: "playerChipPill"
        anchors.fill: parent
        radius: height / 2
        color: root.active ? ZvTheme.textPrimary : Qt.alpha(ZvTheme.white, 0.1)
        border.width: 1
        border.color: root.active ? ZvTheme.textPrimary : Qt.alpha(ZvTheme.white, 0.14)

        ZvFocusRing {
            radius: pill.radius
            shown: root.interaction.focused
        }
    }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: ZvTheme.space3

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 14
            color: root.iconColor !== undefined ? root.iconColor : root.foreground
        }

        ZvLabel {
            objectName: "playerChipLabel"
            anchors.verticalCenter: parent.verticalCenter
            style: ZvTheme.text.bodySmall.withSize(12).withWeight(800)
            color: root.foreground
            text: root.label
        }
    }
}
