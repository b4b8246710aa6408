import QtQuick
import Zelvo

// A text field as drawn in the illustration: an icon and a value that always reads left to right,
// with an optional masked secret at the end.
Rectangle {
    id: field

    required property int icon
    required property string value
    property bool masked: false

    height: 38
    radius: ZvTheme.radius6
    color: Qt.alpha(ZvTheme.white, 0.05)
    border.width: 1
    border.color: Qt.alpha(ZvTheme.white, 0.07)

    Row {
        anchors.left: parent.left
        anchors.leftMargin: ZvTheme.space6
        anchors.verticalCenter: parent.verticalCenter
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        spacing: ZvTheme.space5

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: field.icon
            size: 14
            color: ZvTheme.textMuted
        }

        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: field.value
            style: ZvTheme.typographyEn.bodySmall.withColor(ZvTheme.textPrimary)
            readingDirection: Qt.LeftToRight
        }
    }

    ZvLabel {
        anchors.right: parent.right
        anchors.rightMargin: ZvTheme.space6
        anchors.verticalCenter: parent.verticalCenter
        LayoutMirroring.enabled: false
        visible: field.masked
        text: "••••••"
        style: ZvTheme.typographyEn.bodySmall.withWeight(800).withColor(ZvTheme.textMuted).withLetterSpacing(3)
        readingDirection: Qt.LeftToRight
    }
}
