import QtQuick
import Zelvo

// A channel on air in the tablet home's live column: its artwork with its logo, and beside it
// the channel with the programme's times, the programme's title and its progress. Reads the
// channel and the title as a button; a tap plays the channel.
ZvPressable {
    id: root

    property liveCardFace card

    pressedScale: 0.98
    button: true
    dimWhenDisabled: false
    semanticLabel: card.semanticLabel()
    onTap: ZelvoNav.playChannel(root.card.channelId)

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

    Item {
        id: thumb

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: ZvTheme.space4
        width: 132

        LiveArtwork {
            anchors.fill: parent
            radius: ZvTheme.radius7
            source: root.card.artwork
            channelName: root.card.channelName
        }

        ZvChannelLogo {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: -ZvTheme.space1
            anchors.bottomMargin: -ZvTheme.space1
            size: 28
            name: root.card.channelName
            logo: root.card.logo
        }
    }

    Column {
        anchors.left: thumb.right
        anchors.leftMargin: ZvTheme.space6
        anchors.right: parent.right
        anchors.rightMargin: ZvTheme.space5
        anchors.verticalCenter: parent.verticalCenter
        spacing: ZvTheme.liveSideCardTextSpacing
        Accessible.ignored: true

        ZvContentText {
            width: parent.width
            text: root.card.hasProgramme ? L10n.isolated(root.card.channelName) + " · " + root.card.timeRange : root.card.channelName
            style: ZvTheme.text.caption.withColor(ZvTheme.info)
            maxLines: 1
            alignment: ZvContentLayout.Start
            Accessible.ignored: true
        }

        ZvContentText {
            width: parent.width
            text: root.card.hasProgramme ? root.card.title : ""
            style: ZvTheme.text.titleSmall.withSize(13.5).withWeight(Font.ExtraBold)
            maxLines: 2
            alignment: ZvContentLayout.Start
            Accessible.ignored: true
        }

        ZvProgressBar {
            width: parent.width
            visible: root.card.hasProgramme
            value: root.card.progress
        }
    }
}
