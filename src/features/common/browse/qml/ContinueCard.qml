import QtQuick
import Zelvo

// A title to go on watching: the thumbnail with its progress and a play mark, and below it the
// title and the time left (after "S3 · E4" for an episode). The thumbnail reads the title and the
// meta as a button; a tap plays the item.
//
//   ContinueCard { width: 220; card: row.card }   // a continueCardFace
Column {
    id: root

    property continueCardFace card

    width: 220
    spacing: ZvTheme.space5

    ZvThumb {
        id: thumb

        objectName: "continueThumb"
        width: root.width
        radius: ZvTheme.radius8
        source: root.card.artwork
        scrim: true
        progress: root.card.fraction
        semanticLabel: root.card.semanticLabel()
        onTap: {
            if (root.card.seriesId.length > 0)
                ZelvoNav.playEpisode(root.card.seriesId, root.card.itemId);
            else
                ZelvoNav.playMovie(root.card.itemId);
        }
        bottomStart: ZvGlass {
            objectName: "continuePlay"
            // 4 from the start and 6 from the bottom, where the slot sits 8 from both; the start
            // is the right edge in Arabic. Placed by x, not anchored: the slot is as wide as its
            // content, and an anchor to its mirrored edge would make that width depend on itself.
            x: LayoutMirroring.enabled ? 4 : -4
            y: 2
            width: 34
            height: 34
            radius: width / 2
            light: true
            tint: Qt.alpha(ZvTheme.white, 0.18)
            borderColor: "transparent"

            ZvIcon {
                x: (parent.width - width) / 2 + 2
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.play
                size: 18
                color: ZvTheme.textPrimary
            }
        }
    }

    Row {
        width: root.width
        spacing: ZvTheme.space3
        Accessible.ignored: true

        Column {
            width: parent.width - more.width - 6
            spacing: ZvTheme.space1

            ZvContentText {
                objectName: "continueTitle"
                width: parent.width
                text: root.card.title
                style: ZvTheme.text.titleSmall.withSize(14)
                maxLines: 1
                Accessible.ignored: true
            }

            ZvLabel {
                objectName: "continueMeta"
                width: parent.width
                text: root.card.meta
                style: ZvTheme.text.caption
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }

        ZvIcon {
            id: more

            y: 2
            icon: ZvIcons.more
            size: 18
            color: ZvTheme.textMuted
        }
    }
}
