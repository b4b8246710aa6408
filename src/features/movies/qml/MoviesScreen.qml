import QtQuick
import QtQuick.Window
import Zelvo

// The movies destination: the header with search and the grid/list switch, the category chips,
// then the curated landing (trending, top rated, recently added, recommended) or the chosen
// category's films as a poster grid or a list of cards. Every film opens its page; the play
// buttons start it.
Rectangle {
    id: root

    readonly property bool compact: ZvTheme.windowSizeOf(Window.width) === ZvWindowSize.Compact
    readonly property real sideInset: compact ? 20 : 32
    readonly property alias model: screenModel

    objectName: "moviesScreen"
    color: ZvTheme.canvas

    // Choosing the tab again brings back the landing's top.
    function resetToRoot() {
        body.item.contentY = body.item.originY;
    }

    MoviesScreenViewModel {
        id: screenModel

        wide: root.width >= 600
    }

    ZvAmbient {
        color: ZvTheme.accent
        intensity: 0.12
        size: Qt.size(320, 220)
        coreRight: 40
        coreTop: -60
    }

    // The header and the chips, at the top of every body.
    Component {
        id: headerBlock

        Column {
            width: root.width

            ScreenHeader {
                width: parent.width
                title: L10n.movies
                actions: [
                    ZvIconButton {
                        objectName: "moviesSearchButton"
                        icon: ZvIcons.search
                        variant: ZvIconButtonVariant.Plain
                        size: ZvIconButtonSize.Md
                        semanticLabel: L10n.search
                        onTap: screenModel.openSearch()
                    },
                    ViewToggle {
                        objectName: "moviesViewToggle"
                        grid: screenModel.grid
                        onChanged: grid => screenModel.grid = grid
                    }
                ]
            }

            CategoryChips {
                objectName: "movieChips"
                width: parent.width
                kind: CategoryChipsModel.Movie
                selected: screenModel.category
                onSelect: id => screenModel.category = id
            }
        }
    }

    Loader {
        id: body

        objectName: "moviesBody"
        anchors.fill: parent
        sourceComponent: {
            switch (screenModel.listing) {
            case MoviesScreenViewModel.Movies:
                return screenModel.grid ? gridBody : listBody;
            case MoviesScreenViewModel.Landing:
                return landingBody;
            default:
                return quietBody;
            }
        }
    }

    Component {
        id: landingBody

        Flickable {
            objectName: "moviesLanding"
            contentHeight: landing.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: landing

                width: parent.width

                Loader {
                    sourceComponent: headerBlock
                }

                MoviesLanding {
                    width: parent.width
                    screen: screenModel
                    sideInset: root.sideInset
                }

                Item {
                    width: 1
                    height: ZvChromeInsets.bottom + 24
                }
            }
        }
    }

    // A category still loading, or holding nothing.
    Component {
        id: quietBody

        Flickable {
            contentHeight: quiet.height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: quiet

                width: parent.width

                Loader {
                    sourceComponent: headerBlock
                }

                Loader {
                    width: parent.width
                    active: screenModel.listing === MoviesScreenViewModel.Empty
                    sourceComponent: EmptyCategory {}
                }
            }
        }
    }

    Component {
        id: gridBody

        PosterGrid {
            objectName: "movieGrid"
            extraHeight: 40
            model: screenModel.categoryMovies
            header: Column {
                width: root.width

                Loader {
                    sourceComponent: headerBlock
                }

                Item {
                    width: 1
                    height: 18
                }
            }
            footer: Item {
                width: 1
                height: ZvChromeInsets.bottom + 24
            }
            delegate: PosterGridCell {
                id: cell

                required property string itemId
                required property string title
                required property string poster
                required property string meta
                required property var rating

                PosterTile {
                    objectName: "movieTile_" + cell.itemId
                    width: parent.width
                    source: cell.poster
                    title: cell.title
                    showTitle: true
                    meta: cell.meta
                    rating: cell.rating
                    onTap: screenModel.openMovie(cell.itemId)
                }
            }
        }
    }

    Component {
        id: listBody

        ListView {
            objectName: "movieList"
            model: screenModel.categoryMovies
            spacing: ZvTheme.space5
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            header: Column {
                width: root.width

                Loader {
                    sourceComponent: headerBlock
                }

                Item {
                    width: 1
                    height: 18
                }
            }
            footer: Item {
                width: 1
                height: ZvChromeInsets.bottom + 24
            }
            delegate: MovieListCard {
                required property string itemId
                required property string title
                required property string poster
                required property string meta
                required property var rating

                objectName: "movieCard_" + itemId
                x: root.sideInset
                width: ListView.view.width - 2 * root.sideInset
                movieId: itemId
                name: title
                posterSource: poster
                year: meta
                movieRating: rating
                onOpen: screenModel.openMovie(itemId)
                onPlay: screenModel.playMovie(itemId)
            }
        }
    }
}
