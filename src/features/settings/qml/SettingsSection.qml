import QtQuick
import Zelvo

// One settings section: its title in the overline style over a group of its rows.
Column {
    id: section

    property string title
    default property alias rows: group.rows

    spacing: ZvTheme.space5

    ZvLabel {
        objectName: "sectionTitle"
        x: 4
        width: parent.width - 8
        text: ZvTheme.text.overlineText(section.title)
        style: ZvTheme.text.overline
        color: ZvTheme.textSecondary
        Accessible.role: Accessible.Heading
    }

    ZvGroup {
        id: group

        width: parent.width
    }
}
