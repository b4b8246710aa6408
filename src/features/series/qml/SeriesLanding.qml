import QtQuick
import Zelvo

// The series screen's curated landing, 18 below the chips, its blocks 30 apart: the featured
// series, the episodes to go on with, the popular and the recently updated series (each with a
// See all that lists every series in that order) and the genres that hold series. Blocks without
// items take no space; an account without series shows nothing here.
Column {
    id: root

    required property SeriesScreenViewModel screen
    property real sideInset: 20
    readonly property real innerWidth: width - 2 * sideInset
    readonly property int genreColumns: innerWidth >= 700 ? 4 : 2
    readonly property real genreWidth: (innerWidth - 12 * (genreColumns - 1)) / genreColumns

    objectName: "seriesLanding"
    topPadding: ZvTheme.space9
    spacing: ZvTheme.landingSectionSpacing

    Loader {
        x: root.sideInset
        width: root.innerWidth
        active: root.screen.featured.seriesId.length > 0
        visible: active

        sourceComponent: SeriesFeatured {
            objectName: "featuredSeries"
            width: root.innerWidth
            face: root.screen.featured
            onOpen: root.screen.openSeries(face.seriesId)
            onPlay: {
                if (face.episodeId.length > 0)
                    root.screen.playEpisode(face.seriesId, face.episodeId);
                else
                    root.screen.openSeries(face.seriesId);
            }
        }
    }

    RailSection {
        objectName: "continueRail"
        width: root.width
        title: L10n.continueWatching
        model: root.screen.continueCards
        count: root.screen.continueCards.length
        railHeight: 168
        gap: ZvTheme.space6
        sidePadding: root.sideInset
        delegate: SeriesContinueCard {
            required property var modelData

            objectName: "continueCard_" + modelData.episodeId
            card: modelData
            onPlay: root.screen.playEpisode(card.seriesId, card.episodeId)
        }
    }

    RailSection {
        objectName: "popularRail"
        width: root.width
        title: L10n.popular
        actionLabel: L10n.seeAll
        onAction: root.screen.sort = SeriesScreenViewModel.Rating
        model: root.screen.popular
        count: root.screen.popular.count
        railHeight: 180
        gap: ZvTheme.space6
        sidePadding: root.sideInset
        delegate: ZvPoster {
            required property homeTile tile

            objectName: "popularPoster_" + tile.itemId
            width: 120
            source: tile.image
            title: tile.title
            titleSize: 12
            trailing: [
                SeriesRatingChip {
                    visible: tile.rating !== undefined
                    rating: tile.rating
                }
            ]
            onTap: root.screen.openSeries(tile.itemId)
        }
    }

    RailSection {
        objectName: "recentRail"
        width: root.width
        title: L10n.recentlyAdded
        actionLabel: L10n.seeAll
        onAction: root.screen.sort = SeriesScreenViewModel.RecentlyAdded
        model: root.screen.recent
        count: root.screen.recent.count
        railHeight: 180
        gap: ZvTheme.space6
        sidePadding: root.sideInset
        delegate: ZvPoster {
            required property homeTile tile

            objectName: "recentPoster_" + tile.itemId
            width: 120
            source: tile.image
            title: tile.title
            titleSize: 12
            badges: [
                ZvFreshBadge {
                    visible: tile.fresh
                }
            ]
            onTap: root.screen.openSeries(tile.itemId)
        }
    }

    Column {
        objectName: "genreSection"
        width: root.width
        visible: root.screen.genres.length > 0
        spacing: ZvTheme.space6

        ZvSectionHeader {
            width: parent.width
            title: L10n.genres
            horizontalPadding: root.sideInset
        }

        Flow {
            x: root.sideInset
            width: root.innerWidth
            spacing: ZvTheme.space6

            Repeater {
                model: root.screen.genres

                SeriesGenreTile {
                    required property var modelData

                    objectName: "genreTile_" + modelData.categoryId
                    width: root.genreWidth
                    genre: modelData
                    onTap: root.screen.category = modelData.categoryId
                }
            }
        }
    }
}
