import QtQuick
import Zelvo

// The movies screen's curated landing, 18 below the chips, its sections 30 apart: the trending
// rail, the numbered top-rated cards, the recently added tiles and the recommended rail. Sections
// without films take no space; an account without films shows nothing here.
Column {
    id: root

    required property MoviesScreenViewModel screen
    property real sideInset: 20
    readonly property real innerWidth: width - 2 * sideInset
    readonly property int recentColumns: Browse.posterColumns(innerWidth)
    readonly property real recentTileWidth: (innerWidth - 12 * (recentColumns - 1)) / recentColumns

    objectName: "moviesLanding"
    topPadding: ZvTheme.space9
    spacing: ZvTheme.landingSectionSpacing

    component TitledPoster: ZvPoster {
        required property var model

        objectName: "railPoster_" + model.itemId
        width: 120
        source: model.poster
        title: model.title
        titleSize: 12
        onTap: root.screen.openMovie(model.itemId)
    }

    Loader {
        width: root.width
        active: root.screen.featured.length > 0
        visible: active

        sourceComponent: MoviesFeatured {
            width: root.width
            screen: root.screen
            sideInset: root.sideInset
        }
    }

    RailSection {
        objectName: "trendingRail"
        width: root.width
        title: L10n.trending
        leading: Component {
            ZvIcon {
                icon: ZvIcons.trending
                size: 20
                color: ZvTheme.accent
            }
        }
        model: root.screen.trending
        count: root.screen.trending.count
        railHeight: 180
        gap: ZvTheme.space6
        sidePadding: root.sideInset
        delegate: TitledPoster {}
    }

    Column {
        objectName: "topRatedSection"
        width: root.width
        visible: root.screen.topRated.count > 0
        spacing: ZvTheme.space6

        ZvSectionHeader {
            width: parent.width
            title: L10n.topRated
            horizontalPadding: root.sideInset
        }

        Flow {
            x: root.sideInset
            width: root.innerWidth
            spacing: ZvTheme.space5

            Repeater {
                model: root.screen.topRated

                MovieListCard {
                    required property int index
                    required property string itemId
                    required property string title
                    required property string poster
                    required property string meta
                    required property var rating

                    objectName: "rankedCard_" + itemId
                    width: root.screen.wide ? Math.min(400, root.innerWidth) : root.innerWidth
                    rank: index + 1
                    movieId: itemId
                    name: title
                    posterSource: poster
                    year: meta
                    movieRating: rating
                    onOpen: root.screen.openMovie(itemId)
                    onPlay: root.screen.playMovie(itemId)
                }
            }
        }
    }

    Column {
        objectName: "recentSection"
        width: root.width
        visible: root.screen.recent.count > 0
        spacing: ZvTheme.space6

        ZvSectionHeader {
            width: parent.width
            title: L10n.recentlyAdded
            horizontalPadding: root.sideInset
        }

        Flow {
            x: root.sideInset
            width: root.innerWidth
            spacing: ZvTheme.space6

            Repeater {
                model: root.screen.recent

                PosterTile {
                    required property var model

                    objectName: "recentTile_" + model.itemId
                    width: root.recentTileWidth
                    // 18 between runs: the flow's 12 and 6 more.
                    bottomPadding: ZvTheme.space3
                    source: model.poster
                    title: model.title
                    showTitle: true
                    meta: model.meta
                    rating: model.rating
                    onTap: root.screen.openMovie(model.itemId)
                }
            }
        }
    }

    RailSection {
        objectName: "recommendedRail"
        width: root.width
        title: L10n.recommended
        model: root.screen.recommended
        count: root.screen.recommended.count
        railHeight: 180
        gap: ZvTheme.space6
        sidePadding: root.sideInset
        delegate: TitledPoster {}
    }
}
