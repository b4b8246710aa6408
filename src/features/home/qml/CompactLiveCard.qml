import QtQuick
import Zelvo

// A channel on air on the compact home, 196 wide: its artwork with the live badge and, at the
// bottom, the programme's title (the channel's name without one) over its progress. Reads the
// channel and the title as a button; a tap plays the channel.
ZvThumb {
    id: root

    property liveCardFace card

    width: 196
    height: 110
    radius: ZvTheme.radius7
    scrim: true
    semanticLabel: card.semanticLabel()
    image: LiveArtwork {
        width: root.width
        height: root.height
        radius: ZvTheme.radius7
        source: root.card.artwork
        channelName: root.card.channelName
    }
    topStart: ZvLiveBadge {}
    onTap: ZelvoNav.playChannel(root.card.channelId)
    bottomStart: Column {
        width: root.width - 16
        spacing: ZvTheme.space3
        Accessible.ignored: true

        ZvContentText {
            width: parent.width
            text: root.card.title
            style: ZvTheme.text.titleSmall.withSize(12).withWeight(Font.ExtraBold)
            maxLines: 1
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
