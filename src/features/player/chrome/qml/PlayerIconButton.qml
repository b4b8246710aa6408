import QtQuick
import Zelvo

// A round icon button of the player, the icon centred in white:
//
//   PlayerIconButton { icon: ZvIcons.back; label: L10n.back; diameter: 44; iconSize: 20; onActivated: exit() }
//
// Outlined it sits on a faint white disc with a white edge; plain it shows a faint disc only while
// pressed or hovered. Keyboard focus adds the focus ring. It shrinks to 0.92 while pressed. With
// `enabled: false` (an absent action) it shows at 0.4 of its opacity, on top of the pressable's
// own dimming, and takes no input.
ZvPressable {
    id: root

    required property int icon
    property string label
    property real diameter: 44
    property real iconSize: 20
    property bool outlined: false
    // Drawn at this opacity while enabled.
    property real baseOpacity: 1

    signal activated

    implicitWidth: diameter
    implicitHeight: diameter
    pressedScale: 0.92
    button: true
    dimWhenDisabled: true
    semanticLabel: label
    onTap: activated()

    Item {
        anchors.fill: parent
        opacity: root.interaction.enabled ? root.baseOpacity : ZvTheme.disabledOpacity

        ZvFocusRing {
            radius: root.diameter / 2
            shown: root.interaction.focused
        }

        Rectangle {
            objectName: "playerIconButtonDisc"
            anchors.fill: parent
            radius: width / 2
            color: root.outlined ? Qt.alpha(ZvTheme.white, 0.14) : root.interaction.pressed || root.interaction.hovered ? ZvTheme.hoverColor : "transparent"
            border.width: root.outlined ? 1 : 0
            border.color: Qt.alpha(ZvTheme.white, 0.2)
        }

        ZvIcon {
            anchors.centerIn: parent
            icon: root.icon
            size: root.iconSize
            color: ZvTheme.white
        }
    }
}
