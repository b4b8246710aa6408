import QtQuick
import Zelvo

// One section of the settings panel: a heading of an icon and an overline text above the
// section's controls.
//
//   PlayerSettingsSection {
//       icon: ZvIcons.audio; heading: L10n.audioTrack
//       Column { ... }
//   }
Column {
    id: root

    required property int icon
    required property string heading

    spacing: ZvTheme.space5

    Row {
        spacing: ZvTheme.space3

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 14
            color: ZvTheme.textMuted
        }

        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: ZvTheme.text.overlineText(root.heading)
            style: ZvTheme.text.upperCaseOverlines ? ZvTheme.text.overline.withSize(10) : ZvTheme.text.overline
            Accessible.role: Accessible.Heading
        }
    }
}
