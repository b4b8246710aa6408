import QtQuick
import Zelvo

// One key of the PIN keypad: a digit or an icon, 66 high with corners of 22; a faint fill and
// border unless `plain`, lit in the accent while pressed; dimmed while disabled. Digits use the
// Latin type set in both languages.
ZvPressable {
    id: key

    property string label
    property int icon: -1
    property bool plain: false

    implicitHeight: 66
    pressedScale: 0.94
    button: true
    semanticLabel: label

    Rectangle {
        anchors.fill: parent
        radius: ZvTheme.radius12
        visible: !key.plain
        color: key.interaction.pressed ? Qt.alpha(ZvTheme.accent, 0.2) : Qt.alpha(ZvTheme.white, 0.06)
        border.width: 1
        border.color: Qt.alpha(ZvTheme.white, 0.1)
    }

    ZvFocusRing {
        radius: ZvTheme.radius12
        shown: key.interaction.focused
    }

    ZvLabel {
        anchors.centerIn: parent
        visible: key.icon < 0
        text: key.label
        style: ZvTheme.typographyEn.headlineSmall.withSize(24).withWeight(Font.Medium)
        color: key.interaction.enabled ? ZvTheme.textPrimary : ZvTheme.textMuted
    }

    ZvIcon {
        anchors.centerIn: parent
        visible: key.icon >= 0
        icon: Math.max(key.icon, 0)
        size: 28
        color: key.interaction.enabled ? ZvTheme.textPrimary : ZvTheme.textMuted
    }
}
