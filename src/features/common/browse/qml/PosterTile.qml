import QtQuick
import Zelvo

// A poster with an optional caption, 8 below it: the title (when `showTitle`), then a row of the
// meta text and the rating when either is given. Without any of them the poster stands alone.
// The poster speaks for the tile: the caption is silent to assistive technology.
//
//   PosterTile { width: 120; source: movie.poster; title: movie.name; rating: movie.rating; onTap: open(movie.id) }
Column {
    id: root

    property string source
    property string title
    property string meta
    // A number, or undefined for none.
    property var rating
    property bool titleOnArt: false
    property bool showTitle: false
    readonly property string ratingText: Browse.rating(rating)
    readonly property bool hasMetaRow: meta.length > 0 || ratingText.length > 0
    readonly property bool hasCaption: showTitle || hasMetaRow
    readonly property alias poster: poster

    signal tap

    spacing: ZvTheme.space4

    ZvPoster {
        id: poster

        objectName: "tilePoster"
        width: root.width
        source: root.source
        title: root.titleOnArt ? root.title : ""
        semanticLabel: root.title
        titleSize: 12
        onTap: root.tap()
    }

    Column {
        objectName: "tileCaption"
        width: root.width
        visible: root.hasCaption
        spacing: ZvTheme.space1
        Accessible.ignored: true

        ZvContentText {
            objectName: "tileTitle"
            width: parent.width
            visible: root.showTitle
            text: root.title
            style: ZvTheme.text.titleSmall.withSize(13)
            maxLines: 1
            alignment: ZvContentLayout.Start
            Accessible.ignored: true
        }

        Row {
            objectName: "tileMeta"
            width: parent.width
            visible: root.hasMetaRow
            spacing: ZvTheme.space3

            ZvContentText {
                objectName: "tileMetaText"
                width: Math.min(implicitWidth, parent.width - (ratingRow.visible ? ratingRow.width + 6 : 0))
                visible: root.meta.length > 0
                text: root.meta
                style: ZvTheme.text.caption.withColor(ZvTheme.textSecondary)
                maxLines: 1
                Accessible.ignored: true
            }

            Row {
                id: ratingRow

                objectName: "tileRating"
                visible: root.ratingText.length > 0
                spacing: ZvTheme.space2

                ZvIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.star
                    size: 13
                    color: ZvTheme.accent
                }

                ZvLabel {
                    objectName: "tileRatingText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.ratingText
                    style: ZvTheme.text.caption.withWeight(800).withColor(ZvTheme.textPrimary)
                    Accessible.ignored: true
                }
            }
        }
    }
}
