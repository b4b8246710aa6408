import QtQuick
import QtQuick.Window
import Zelvo

// The series destination: the header with search and the sort sheet, the category chips, then
// the curated landing or, once a category or an order is chosen, every matching series as a
// poster grid. Every series opens its page; the featured card and the continue cards play their
// episode.
Rectangle {
    id: root

    readonly property bool compact: ZvTheme.windowSizeOf(Window.width) === ZvWindowSize.Compact
    readonly property real sideInset: compact ? 20 : 32
    readonly property alias model: screenModel

    objectName: "seriesScreen"
    color: ZvTheme.canvas

    // Choosing the tab again brings back the top.
    function resetToRoot() {
        body.item.contentY = body.item.originY;
    }

    SeriesScreenViewModel {
        id: screenModel

        sortSheet: sortSheet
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
                title: L10n.series
                actions: [
                    ZvIconButton {
                        objectName: "seriesSearchButton"
                        icon: ZvIcons.search
                        variant: ZvIconButtonVariant.Plain
                        size: ZvIconButtonSize.Md
                        semanticLabel: L10n.search
                        onTap: screenModel.openSearch()
                    },
                    ZvIconButton {
                        objectName: "seriesFilterButton"
                        icon: ZvIcons.filter
                        variant: ZvIconButtonVariant.Plain
                        size: ZvIconButtonSize.Md
                        iconColor: screenModel.sort !== SeriesScreenViewModel.NoSort ? ZvTheme.accent : undefined
                        semanticLabel: L10n.filter
                        onTap: screenModel.pickSort()
                    }
                ]
            }

            CategoryChips {
                objectName: "seriesChips"
                width: parent.width
                kind: CategoryChipsModel.Series
                selected: screenModel.category
                onSelect: id => screenModel.category = id
            }
        }
    }

    Loader {
        id: body

        objectName: "seriesBody"
        anchors.fill: parent
        sourceComponent: {
            switch (screenModel.listing) {
            case SeriesScreenViewModel.Series:
                return gridBody;
            case SeriesScreenViewModel.Landing:
                return landingBody;
            default:
                return quietBody;
            }
        }
    }

    Component {
        id: landingBody

        Flickable {
            objectName: "seriesLandingPage"
            contentHeight: Math.max(landing.height, height + 1)
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: landing

                width: parent.width

                Loader {
                    sourceComponent: headerBlock
                }

                SeriesLanding {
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

    // A listing still loading, or holding nothing.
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
                    active: screenModel.listing === SeriesScreenViewModel.Empty
                    sourceComponent: EmptyCategory {}
                }
            }
        }
    }

    Component {
        id: gridBody

        PosterGrid {
            objectName: "seriesGrid"
            extraHeight: 40
            model: screenModel.series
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
                    objectName: "seriesTile_" + cell.itemId
                    width: parent.width
                    source: cell.poster
                    title: cell.title
                    showTitle: true
                    meta: cell.meta
                    rating: cell.rating
                    onTap: screenModel.openSeries(cell.itemId)
                }
            }
        }
    }

    Component {
        id: sortSheet

        Column {
            id: options

            required property int current

            Repeater {
                model: [{
                        "sort": SeriesScreenViewModel.Rating,
                        "label": L10n.topRated,
                        "icon": ZvIcons.star
                    }, {
                        "sort": SeriesScreenViewModel.RecentlyAdded,
                        "label": L10n.recentlyAdded,
                        "icon": ZvIcons.history
                    }, {
                        "sort": SeriesScreenViewModel.Name,
                        "label": L10n.nameAZ,
                        "icon": ZvIcons.translate
                    }, {
                        "sort": SeriesScreenViewModel.Playlist,
                        "label": L10n.playlistOrder,
                        "icon": ZvIcons.list
                    }]

                ZvSheetOption {
                    required property var modelData

                    objectName: "sortOption" + modelData.sort
                    width: options.width
                    label: modelData.label
                    icon: modelData.icon
                    selected: modelData.sort === options.current
                    onTap: ZvOverlays.pop(this, modelData.sort)
                }
            }
        }
    }
}
