import QtQuick
import Zelvo

// A favourite channel, 104 × 120: its logo at 52 over its name. Reads the name as a button; a tap
// plays the channel.
//
//   FavoriteChannelTile { channelId: channel.id; name: channel.name; logo: channel.logo }
ZvPressable {
    id: root

    property string channelId
    property string name
    property string logo

    implicitWidth: 104
    implicitHeight: 120
    pressedScale: 0.97
    button: true
    dimWhenDisabled: false
    semanticLabel: name
    onTap: ZelvoNav.playChannel(root.channelId)

    ZvFocusRing {
        radius: ZvTheme.radius10
        shown: root.interaction.focused
    }

    Rectangle {
        anchors.fill: parent
        radius: ZvTheme.radius10
        color: ZvTheme.surfaceContainerLow
        border.width: 1
        border.color: ZvTheme.outlineVariant
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: ZvTheme.space4
        anchors.rightMargin: ZvTheme.space4
        anchors.verticalCenter: parent.verticalCenter
        spacing: ZvTheme.space5

        ZvChannelLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 52
            name: root.name
            logo: root.logo
        }

        ZvContentText {
            objectName: "favoriteChannelName"
            width: parent.width
            text: root.name
            style: ZvTheme.text.caption.withColor(ZvTheme.textSecondary)
            maxLines: 1
            alignment: ZvContentLayout.Center
            Accessible.ignored: true
        }
    }
}
