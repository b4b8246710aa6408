import QtQuick
import Zelvo

// An episode to go on with: the thumbnail with its progress and the season and episode at the top
// start, then the series' name and a line of the episode's title and the time left. The thumbnail
// carries the card's name for assistive technology; a tap plays the episode.
//
//   SeriesContinueCard { card: modelData; onPlay: screen.playEpisode(card.seriesId, card.episodeId) }
Column {
    id: root

    property seriesContinueFace card

    signal play

    width: 210
    spacing: ZvTheme.continueCardSpacing

    ZvThumb {
        objectName: "continueThumb"
        width: root.width
        radius: ZvTheme.radius8
        source: root.card.artwork
        scrim: true
        progress: root.card.fraction
        semanticLabel: root.card.semanticLabel()
        onTap: root.play()
        topStart: ZvBadge {
            label: root.card.seasonEpisode
            tone: ZvBadgeTone.hd
        }
    }

    Column {
        width: root.width
        spacing: ZvTheme.space1
        Accessible.ignored: true

        ZvContentText {
            objectName: "continueName"
            width: parent.width
            text: root.card.name
            style: ZvTheme.text.titleSmall.withSize(14)
            maxLines: 1
            alignment: ZvContentLayout.Start
            Accessible.ignored: true
        }

        ZvContentText {
            objectName: "continueLine"
            width: parent.width
            text: root.card.line
            style: ZvTheme.text.caption
            maxLines: 1
            alignment: ZvContentLayout.Start
            Accessible.ignored: true
        }
    }
}
