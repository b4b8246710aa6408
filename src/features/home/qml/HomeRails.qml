import QtQuick
import Zelvo

// The home's rails in their fixed order, each only with items and only in the layouts that keep
// it: continue watching, live now (phone and compact), recently added, popular movies, popular
// series, recommended for you, recently watched and your favourites. With none, the rail
// placeholders while the library loads, else the empty state. Each of them is made the first time
// it shows (a rail once its list has answered with items) and kept from then on, so a page opens
// without the sections it does not show yet.
Column {
    id: root

    property HomeViewModel home
    property bool compact: false
    property bool hideLive: false
    property bool wide: false
    property real inset: 20

    spacing: compact ? ZvTheme.space9 : ZvTheme.landingSectionSpacing

    // A section of the page, made the first time it `shows` and kept, hidden, while it does not.
    component Section: Loader {
        property bool shows

        width: root.width
        visible: shows
        active: shows || item !== null
    }

    Section {
        shows: !root.compact && root.home.continueRail.count > 0

        sourceComponent: RailSection {
            objectName: "continueRail"
            title: L10n.continueWatching
            model: root.home.continueRail
            count: root.home.continueRail.count
            railHeight: root.wide ? 200 : 186
            sidePadding: root.inset
            actionLabel: L10n.seeAll
            onAction: ZelvoRouter.go("/favorites")
            delegate: ContinueCard {
                required property homeTile tile

                width: root.wide ? 250 : 232
                card: tile.continueCard
            }
        }
    }

    Section {
        shows: !root.hideLive && root.home.liveRail.count > 0

        sourceComponent: RailSection {
            objectName: "liveRail"
            title: L10n.liveNow
            leading: Component {
                ZvLiveDot {
                    size: 8
                }
            }
            model: root.home.liveRail
            count: root.home.liveRail.count
            railHeight: root.compact ? 110 : 196
            gap: root.compact ? ZvTheme.space5 : ZvTheme.space6
            sidePadding: root.inset
            actionLabel: root.compact ? L10n.all : L10n.allChannels
            onAction: ZelvoRouter.go("/live")
            delegate: root.compact ? compactLiveCard : liveCard
        }
    }

    Section {
        shows: !root.compact && root.home.recentRail.count > 0

        sourceComponent: RailSection {
            objectName: "recentRail"
            title: L10n.recentlyAdded
            model: root.home.recentRail
            count: root.home.recentRail.count
            railHeight: 180
            sidePadding: root.inset
            actionLabel: L10n.seeAll
            onAction: ZelvoRouter.go("/movies")
            delegate: ZvPoster {
                required property homeTile tile

                width: 120
                source: tile.image
                title: tile.title
                titleSize: 13
                badges: tile.fresh ? [freshBadge.createObject(null)] : []
                onTap: ZelvoNav.openMovie(tile.itemId)
            }
        }
    }

    Section {
        shows: root.home.popularMoviesRail.count > 0

        sourceComponent: RailSection {
            objectName: "popularMoviesRail"
            title: L10n.popularMovies
            model: root.home.popularMoviesRail
            count: root.home.popularMoviesRail.count
            railHeight: root.compact ? 144 : 226
            gap: root.compact ? ZvTheme.space5 : ZvTheme.space6
            sidePadding: root.inset
            actionLabel: root.compact ? L10n.all : L10n.seeAll
            onAction: ZelvoRouter.go("/movies")
            delegate: root.compact ? compactPoster : moviePosterTile
        }
    }

    Section {
        shows: !root.compact && root.home.popularSeriesRail.count > 0

        sourceComponent: RailSection {
            objectName: "popularSeriesRail"
            title: L10n.popularSeries
            model: root.home.popularSeriesRail
            count: root.home.popularSeriesRail.count
            railHeight: 216
            sidePadding: root.inset
            actionLabel: L10n.seeAll
            onAction: ZelvoRouter.go("/series")
            delegate: PosterTile {
                required property homeTile tile

                width: 120
                source: tile.image
                title: tile.title
                titleOnArt: true
                meta: tile.meta
                rating: tile.rating
                onTap: ZelvoNav.openSeries(tile.itemId)
            }
        }
    }

    Section {
        shows: !root.compact && root.home.recommendedRail.count > 0

        sourceComponent: RailSection {
            objectName: "recommendedRail"
            title: L10n.recommendedForYou
            model: root.home.recommendedRail
            count: root.home.recommendedRail.count
            railHeight: 182
            sidePadding: root.inset
            delegate: WideCard {
                required property homeTile tile

                source: tile.image
                title: tile.title
                subtitle: tile.meta
                onTap: ZelvoNav.openSeries(tile.itemId)
            }
        }
    }

    Section {
        shows: !root.compact && root.home.finishedRail.count > 0

        sourceComponent: RailSection {
            objectName: "finishedRail"
            title: L10n.recentlyWatched
            model: root.home.finishedRail
            count: root.home.finishedRail.count
            railHeight: 156
            gap: ZvTheme.space5
            sidePadding: root.inset
            delegate: WatchedPoster {
                required property homeTile tile

                width: 104
                movieId: tile.itemId
                name: tile.title
                source: tile.image
            }
        }
    }

    Section {
        shows: !root.compact && root.home.favoritesRail.count > 0

        sourceComponent: RailSection {
            objectName: "favoritesRail"
            title: L10n.yourFavorites
            model: root.home.favoritesRail
            count: root.home.favoritesRail.count
            railHeight: 120
            gap: ZvTheme.space5
            sidePadding: root.inset
            actionLabel: L10n.manage
            onAction: ZelvoRouter.go("/favorites")
            delegate: Loader {
                required property homeTile tile

                sourceComponent: tile.channel ? favoriteChannel : favoriteMovie
            }
        }
    }

    Section {
        shows: root.home.railsEmpty && root.home.loading

        sourceComponent: HomeRailSkeleton {
            objectName: "railSkeleton"
            inset: root.inset
        }
    }

    Section {
        shows: root.home.railsEmpty && !root.home.loading

        sourceComponent: Item {
            objectName: "homeEmpty"
            height: visible ? empty.height + 80 : 0

            ZvStateView {
                id: empty

                y: 40
                x: root.inset
                width: parent.width - 2 * root.inset
                emblem: ZvOrbitLoader {
                    size: 64
                }
                title: L10n.yourLibraryIsLoading
                body: L10n.libraryAppearsWhenReady
            }
        }
    }

    Component {
        id: freshBadge

        ZvFreshBadge {}
    }

    Component {
        id: liveCard

        LiveCard {
            required property homeTile tile

            width: 232
            card: tile.liveCard
        }
    }

    Component {
        id: compactLiveCard

        CompactLiveCard {
            required property homeTile tile

            card: tile.liveCard
        }
    }

    Component {
        id: moviePosterTile

        PosterTile {
            required property homeTile tile

            width: 120
            source: tile.image
            title: tile.title
            showTitle: true
            meta: tile.meta
            rating: tile.rating
            onTap: ZelvoNav.openMovie(tile.itemId)
        }
    }

    Component {
        id: compactPoster

        ZvPoster {
            required property homeTile tile

            width: 96
            source: tile.image
            semanticLabel: tile.title
            onTap: ZelvoNav.openMovie(tile.itemId)
        }
    }

    Component {
        id: favoriteChannel

        FavoriteChannelTile {
            channelId: parent ? parent.tile.itemId : ""
            name: parent ? parent.tile.title : ""
            logo: parent ? parent.tile.image : ""
        }
    }

    Component {
        id: favoriteMovie

        FavoritePoster {
            movieId: parent ? parent.tile.itemId : ""
            title: parent ? parent.tile.title : ""
            source: parent ? parent.tile.image : ""
        }
    }
}
