import QtQuick
import QtQuick.Window
import Zelvo

// The live TV destination: the active account's channels by category, filtered and ordered, with
// one channel selected. Windows from 840 wide show three columns (categories, the list, the
// selected channel's preview, programme and schedule); narrower ones one scrolling column (header,
// the selected channel's preview and now/next card, the category chips and the list). The screen's
// state lives in its view-model, so a change of layout keeps the category, the choice, the filter
// and the order.
Rectangle {
    id: root

    readonly property bool wide: ZvTheme.windowSizeOf(Window.width) === ZvWindowSize.Expanded
    readonly property alias model: screenModel

    objectName: "liveScreen"
    color: ZvTheme.canvas

    LiveScreenViewModel {
        id: screenModel

        wide: root.wide
        sortSheet: sortSheet
    }

    FavoriteToggle {
        id: favoriteToggle
    }

    Loader {
        objectName: "liveLayout"
        anchors.fill: parent
        sourceComponent: root.wide ? wideLayout : narrowLayout
    }

    Component {
        id: wideLayout

        LiveWideLayout {
            live: screenModel
            favorites: favoriteToggle
        }
    }

    Component {
        id: narrowLayout

        LiveNarrowLayout {
            live: screenModel
            favorites: favoriteToggle
        }
    }

    Component {
        id: sortSheet

        Column {
            id: options

            required property int current

            Repeater {
                model: [{
                        "sort": LiveScreenViewModel.Number,
                        "label": L10n.channelNumberSort,
                        "icon": ZvIcons.list
                    }, {
                        "sort": LiveScreenViewModel.Name,
                        "label": L10n.nameAZ,
                        "icon": ZvIcons.translate
                    }, {
                        "sort": LiveScreenViewModel.Recent,
                        "label": L10n.recentlyWatched,
                        "icon": ZvIcons.history
                    }, {
                        "sort": LiveScreenViewModel.FavoritesFirst,
                        "label": L10n.favoritesFirst,
                        "icon": ZvIcons.heart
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
