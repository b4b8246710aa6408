import QtQuick
import Zelvo

// A score under a title: the accent star and `value`, already formatted by the caller ("8.4").
Row {
    id: root

    property string value

    spacing: ZvTheme.space2

    Accessible.role: Accessible.StaticText
    Accessible.name: value

    ZvIcon {
        anchors.verticalCenter: parent.verticalCenter
        icon: ZvIcons.star
        size: 13
        color: ZvTheme.accent
    }

    ZvLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: root.value
        style: ZvTheme.text.bodySmall.withWeight(800)
        color: ZvTheme.textPrimary
        Accessible.ignored: true
    }
}
