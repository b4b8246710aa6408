import QtQuick
import Zelvo

// A numbered section of the foundations page: the number and the title on one baseline, the
// subtitle, a divider and the section's body across the full width.
Column {
    id: root

    property string number
    property string title
    property string subtitle
    default property alias body: holder.data

    spacing: 0

    Item {
        width: parent.width
        height: titleLabel.height

        ZvLabel {
            id: numberLabel

            anchors.left: parent.left
            anchors.baseline: titleLabel.baseline
            text: root.number
            style: ZvTheme.typographyEn.headlineSmall.withSize(13).withColor(ZvTheme.accentLight)
        }

        ZvLabel {
            id: titleLabel

            anchors.left: numberLabel.right
            anchors.leftMargin: ZvTheme.space7
            anchors.right: parent.right
            text: root.title
            style: ZvTheme.typographyEn.headlineSmall
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }
    }

    Item {
        width: 1
        height: 4
    }

    ZvLabel {
        width: parent.width
        text: root.subtitle
        style: ZvTheme.text.caption
        readingDirection: Qt.LeftToRight
        wrapMode: Text.Wrap
    }

    Item {
        width: 1
        height: 14
    }

    Rectangle {
        width: parent.width
        height: 1
        color: ZvTheme.dividerColor
    }

    Item {
        width: 1
        height: 14
    }

    Item {
        id: holder

        width: parent.width
        height: childrenRect.height
    }
}
