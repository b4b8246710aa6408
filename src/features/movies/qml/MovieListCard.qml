import QtQuick
import Zelvo

// One film as a card: its poster, then (for a ranked card) the rank in the Latin numeric style and
// the name, a meta line of the year and, for ranked cards, the first genre and the running time
// from the film's details, the rating, and a round play button at the end. A card without a rank
// asks for no details. Tapping the card opens the film; the button plays it.
//
//   MovieListCard { rank: 1; movieId: "m1"; name: "Dune"; posterSource: url; year: "2021"; movieRating: 8.1 }
ZvPressable {
    id: root

    // From 1; 0 for none.
    property int rank: 0
    property string movieId
    property string name
    property string posterSource
    property string year
    // A number, or undefined for none.
    property var movieRating
    readonly property string ratingText: Browse.rating(movieRating)

    signal open
    signal play

    implicitHeight: row.height + 20
    pressedScale: 0.985
    button: true
    semanticLabel: name
    onTap: root.open()

    MovieDetailsLookup {
        id: details

        movieId: root.rank > 0 ? root.movieId : ""
    }

    Rectangle {
        anchors.fill: parent
        radius: ZvTheme.radius10
        color: ZvTheme.cardFill
        border.width: 1
        border.color: ZvTheme.outlineVariant
    }

    ZvFocusRing {
        radius: ZvTheme.radius10
        shown: root.interaction.focused
    }

    Row {
        id: row

        x: 10
        y: 10
        width: parent.width - 20
        height: poster.height
        spacing: ZvTheme.space7

        ZvImage {
            id: poster

            width: 62
            height: 93
            radius: ZvTheme.radius6
            source: root.posterSource
        }

        Column {
            width: row.width - poster.width - (playButton.visible ? playButton.width + row.spacing : 0) - row.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: ZvTheme.movieListCardTextSpacing
            Accessible.ignored: true

            Row {
                width: parent.width
                spacing: ZvTheme.space4

                ZvLabel {
                    id: rankLabel

                    objectName: "cardRank"
                    visible: root.rank > 0
                    text: Movies.rank(root.rank)
                    style: ZvTheme.typographyEn.numeric.withColor(ZvTheme.accent)
                    Accessible.ignored: true
                }

                ZvContentText {
                    objectName: "cardTitle"
                    width: parent.width - (rankLabel.visible ? rankLabel.width + parent.spacing : 0)
                    text: root.name
                    style: ZvTheme.text.titleSmall
                    maxLines: 1
                    alignment: ZvContentLayout.Start
                    Accessible.ignored: true
                }
            }

            ZvMetaLine {
                objectName: "cardMeta"
                width: parent.width
                items: [root.year, details.genre, details.runtime >= 0 ? Fmt.runtime(L10n.localeName, details.runtime) : ""].filter(item => item.length > 0)
            }

            ZvRating {
                objectName: "cardRating"
                anchors.left: parent.left
                visible: root.ratingText.length > 0
                value: root.ratingText
            }
        }

        ZvIconButton {
            id: playButton

            objectName: "cardPlay"
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.play
            variant: ZvIconButtonVariant.Tonal
            size: ZvIconButtonSize.Md
            circular: true
            boxSize: 42
            iconSize: 18
            semanticLabel: L10n.play
            onTap: root.play()
        }
    }
}
