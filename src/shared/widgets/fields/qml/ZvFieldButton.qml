import QtQuick
import Zelvo

// An icon button inside a field's box (the password toggle, the search field's clear and voice
// buttons): a square or round box with the glyph centred, its background `activeColor` while
// hovered, focused or pressed and `restColor` otherwise, fading over 140 ms, and the focus ring.
ZvPressable {
    id: root

    required property int icon
    property real boxSize: 40
    property real iconSize: 18
    property color iconColor: ZvTheme.textMuted
    property real radius: 14
    property color restColor: "transparent"
    property color activeColor: ZvTheme.hoverColor

    width: boxSize
    height: boxSize
    pressedScale: 0.94
    button: true
    dimWhenDisabled: true

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.interaction.hovered || root.interaction.focused || root.interaction.pressed ? root.activeColor : root.restColor

        Behavior on color {
            ColorAnimation {
                duration: 140
            }
        }
    }

    ZvFocusRing {
        radius: root.radius
        shown: root.interaction.focused
    }

    ZvIcon {
        anchors.centerIn: parent
        icon: root.icon
        size: root.iconSize
        color: root.iconColor
    }
}
