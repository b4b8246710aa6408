import QtQuick
import Zelvo

// The browse controls and tiles as screens place them, counting what they report.
Rectangle {
    id: root

    property var toggleReports: []
    property var chipReports: []
    property var selectedCategory
    property int posterTaps: 0
    property int railCount: 0
    property var continueFace
    property var liveFace

    color: "black"

    FavoriteToggle {
        id: favorites
    }

    Column {
        width: parent.width
        spacing: 6

        Row {
            spacing: 8

            ViewToggle {
                objectName: "toggle"
                grid: true
                onChanged: grid => root.toggleReports = root.toggleReports.concat([grid])
            }

            ZvButton {
                objectName: "favoriteMovie"
                label: "♥"
                variant: ZvButtonVariant.Tonal
                size: ZvButtonSize.Sm
                onTap: favorites.toggle(FavoriteToggle.Movie, "m1")
            }
        }

        CategoryChips {
            objectName: "chips"
            width: parent.width
            kind: CategoryChipsModel.Movie
            selected: root.selectedCategory
            onSelect: id => root.chipReports = root.chipReports.concat([id === undefined ? "all" : id])
        }

        Row {
            spacing: 8

            PosterTile {
                objectName: "bareTile"
                width: 90
                title: "Dune"
                onTap: root.posterTaps += 1
            }

            PosterTile {
                objectName: "captionTile"
                width: 90
                title: "Dune"
                showTitle: true
                meta: "2021"
                rating: 6.66
            }

            FavoriteChannelTile {
                objectName: "favoriteChannel"
                channelId: "news/1"
                name: "News One"
            }
        }

        RailSection {
            objectName: "emptyRail"
            width: parent.width
            title: "Nothing"
            count: root.railCount
            railHeight: 60
            delegate: Rectangle {
                width: 40
                height: 60
            }
        }

        Row {
            spacing: 8

            ContinueCard {
                objectName: "continueCard"
                width: 180
                card: root.continueFace
            }

            LiveCard {
                objectName: "liveCard"
                width: 180
                card: root.liveFace
            }
        }
    }
}
