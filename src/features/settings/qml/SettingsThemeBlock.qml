import QtQuick
import Zelvo

// The theme choice: its title over a three-part control (dark, AMOLED black, system), written at
// once when chosen.
Item {
    id: block

    // A PlayerTheme, as a number.
    property int theme
    // Rounded by the group it is in.
    property real topCornerRadius: 0
    property real bottomCornerRadius: 0

    signal chosen(int theme)

    implicitHeight: column.height + 28

    Column {
        id: column

        x: 16
        y: 14
        width: block.width - 32
        spacing: ZvTheme.space6

        Row {
            width: parent.width
            spacing: ZvTheme.space6

            Rectangle {
                objectName: "themeIcon"
                width: 34
                height: 34
                radius: ZvTheme.radius6
                color: ZvTheme.surfaceContainerHigh

                ZvIcon {
                    anchors.centerIn: parent
                    icon: ZvIcons.palette
                    size: 18
                    color: ZvTheme.textPrimary
                }
            }

            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.settingsTheme
                style: ZvTheme.text.titleSmall.withSize(14.5)
            }
        }

        ZvSegmented {
            objectName: "themeSegments"
            width: parent.width
            selected: block.theme
            segments: [
                ZvSegment {
                    value: 0
                    label: L10n.themeDark
                    icon: ZvIcons.moon
                },
                ZvSegment {
                    value: 1
                    label: L10n.themeAmoled
                },
                ZvSegment {
                    value: 2
                    label: L10n.themeSystem
                }
            ]
            onChanged: value => block.chosen(value)
        }
    }
}
