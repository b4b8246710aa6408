import QtQuick
import Zelvo

// A kit of the component gallery: a panel headed by its code, its title and an optional note,
// with its samples below across the full width.
Rectangle {
    id: root

    property string code
    property string title
    property string note
    default property alias body: holder.data

    implicitHeight: header.height + 18 + holder.height + 2 * 24
    radius: ZvTheme.radius14
    color: ZvTheme.devPanelFill
    border.width: 1
    border.color: Qt.alpha(ZvTheme.white, 0.07)
    Accessible.role: Accessible.Grouping
    Accessible.name: code + " " + title

    Item {
        id: header

        x: 24
        y: 24
        width: parent.width - 48
        height: titleLabel.height

        ZvLabel {
            id: codeLabel

            anchors.left: parent.left
            anchors.baseline: titleLabel.baseline
            text: root.code
            style: ZvTheme.typographyEn.headlineSmall.withSize(12).withColor(ZvTheme.accentLight)
        }

        ZvLabel {
            id: titleLabel

            objectName: "kitTitle"
            anchors.left: codeLabel.right
            anchors.leftMargin: ZvTheme.space5
            anchors.right: noteLabel.left
            anchors.rightMargin: noteLabel.width > 0 ? ZvTheme.space5 : 0
            text: root.title
            style: ZvTheme.typographyEn.headlineSmall.withSize(17)
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }

        ZvLabel {
            id: noteLabel

            anchors.right: parent.right
            anchors.baseline: titleLabel.baseline
            width: root.note.length > 0 ? implicitWidth : 0
            visible: root.note.length > 0
            text: root.note
            readingDirection: Qt.LeftToRight
            style: ZvTheme.typographyEn.bodySmall.withSize(12).withColor(ZvTheme.textMuted)
        }
    }

    Item {
        id: holder

        x: 24
        anchors.top: header.bottom
        anchors.topMargin: ZvTheme.space9
        width: parent.width - 48
        height: childrenRect.height
    }
}
