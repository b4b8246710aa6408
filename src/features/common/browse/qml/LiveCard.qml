import QtQuick
import Zelvo

// A channel on air, 232 wide: its live artwork with the live badge, the channel's logo and the
// current programme's time range, and below it the programme's title and the channel's name with
// the programme's progress. The thumbnail reads the channel and the title as a button; a tap
// plays the channel. Without guide data the title is the channel's name, with no time range and
// no progress.
//
//   LiveCard { card: row.card }   // a liveCardFace, made again at each tick of the clock
Column {
    id: root

    property liveCardFace card

    width: 232
    spacing: ZvTheme.space5

    ZvThumb {
        id: thumb

        objectName: "liveThumb"
        width: root.width
        radius: ZvTheme.radius8
        scrim: true
        semanticLabel: root.card.semanticLabel()
        onTap: ZelvoNav.playChannel(root.card.channelId)
        image: LiveArtwork {
            objectName: "liveArtwork"
            anchors.fill: parent
            source: root.card.artwork
            channelName: root.card.channelName
            radius: ZvTheme.radius8
        }

        // Closer to the corners than the thumbnail's slots (8): 2 from the start edge, so that
        // they mirror with the layout.
        ZvLiveBadge {
            objectName: "liveBadge"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: ZvTheme.space1
        }

        ZvChannelLogo {
            objectName: "liveLogo"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: ZvTheme.space1
            size: 38
            name: root.card.channelName
            logo: root.card.logo
        }

        ZvLabel {
            objectName: "liveTimeRange"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: ZvTheme.space5
            visible: root.card.hasProgramme
            text: root.card.timeRange
            style: ZvTheme.typographyEn.numeric.withSize(11).withColor(ZvTheme.textPrimary)
            Accessible.ignored: true
        }
    }

    Column {
        width: root.width
        spacing: ZvTheme.space3
        Accessible.ignored: true

        ZvContentText {
            objectName: "liveTitle"
            width: parent.width
            text: root.card.title
            style: ZvTheme.text.titleSmall.withSize(14)
            maxLines: 1
            Accessible.ignored: true
        }

        Row {
            width: parent.width
            spacing: ZvTheme.space4

            ZvContentText {
                id: channelName

                objectName: "liveChannelName"
                width: root.card.hasProgramme ? Math.min(implicitWidth, parent.width * 0.6) : parent.width
                text: root.card.channelName
                style: ZvTheme.text.caption
                maxLines: 1
                Accessible.ignored: true
            }

            ZvProgressBar {
                objectName: "liveProgress"
                anchors.verticalCenter: channelName.verticalCenter
                width: parent.width - channelName.width - 8
                visible: root.card.hasProgramme
                value: root.card.progress
            }
        }
    }
}
