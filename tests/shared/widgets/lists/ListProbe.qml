import QtQuick
import Zelvo

// A group of rows as a settings page shows them: a tappable row with an icon, a value and a
// chevron; one with a long value; a plain row without onTap; one with a leading control given
// alongside an icon; one with a switch; and a row that can be hidden. Taps are counted in the root.
Rectangle {
    id: root

    property int languageTaps: 0
    property bool autoplay: false
    property bool hiddenShown: false
    property string longValue: "Nova Sports International Premium HD East Coast Feed"

    color: "black"

    ZvGroup {
        objectName: "group"
        x: 15
        y: 20
        width: 360

        ZvListRow {
            objectName: "languageRow"
            title: "Language"
            subtitle: "Interface"
            icon: ZvIcons.globe
            value: "English"
            chevron: true
            onTap: root.languageTaps += 1
        }

        ZvListRow {
            objectName: "longRow"
            title: "Server"
            icon: ZvIcons.server
            value: root.longValue
            chevron: true
            onTap: {}
        }

        ZvListRow {
            objectName: "plainRow"
            title: "Version"
            icon: ZvIcons.info
            value: "1.0"
        }

        ZvListRow {
            objectName: "leadingRow"
            title: "Profile"
            icon: ZvIcons.user
            leading: Rectangle {
                objectName: "avatar"
                width: 44
                height: 44
                radius: 22
                color: "teal"
            }
        }

        ZvListRow {
            objectName: "switchRow"
            title: "Autoplay"
            icon: ZvIcons.autoplay
            trailing: ZvSwitch {
                objectName: "autoplaySwitch"
                value: root.autoplay
                semanticLabel: "Autoplay"
                onChanged: value => root.autoplay = value
            }
        }

        ZvListRow {
            objectName: "hiddenRow"
            visible: root.hiddenShown
            title: "Developer"
            icon: ZvIcons.cpu
            onTap: {}
        }
    }
}
