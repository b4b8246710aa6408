import QtQuick
import Zelvo

// The browse gallery: the screen header with the view toggle, the category chips over the
// account's categories, a poster grid of captioned posters, then the tiles (posters bare, titled
// on the art and with caption; a wide card; favourite channels; a rail section; continue-watching
// cards of an episode and a movie; live cards with and without guide data), the empty category
// and the language names. The pictures come from the loopback server and the categories from the
// database that prepareBrowseGallery fills. Rendered by the visual lane in English and Arabic; a
// wide window shows the list controls on the start half and the tiles on the other, a narrower one
// shows everything in one column, cut at its bottom.
Rectangle {
    id: gallery

    // The loopback server's address, ending in "/".
    property string server
    property PosterListModel posters
    // continueCardFaces by interface language ("en", "ar").
    property var continueFaces: ({})
    property var liveFaces: []

    readonly property string locale: ZvTheme.localeName.startsWith("ar") ? "ar" : "en"
    readonly property bool wide: width >= 1000
    readonly property real paneWidth: wide ? width / 2 : width
    readonly property real margin: 20
    readonly property real sectionWidth: 290
    readonly property real sectionSpacing: 20
    readonly property int columns: Math.max(1, Math.floor((paneWidth - 2 * margin + sectionSpacing)
                                                          / (sectionWidth + sectionSpacing)))

    function picture(path) {
        return server.length > 0 ? server + path : "";
    }

    objectName: "browseGallery"
    color: ZvTheme.background

    component Heading: ZvLabel {
        width: gallery.sectionWidth
        style: ZvTheme.text.overline
        color: ZvTheme.textMuted
    }

    component Section: Column {
        property alias title: heading.text
        default property alias content: body.data

        width: gallery.sectionWidth
        spacing: 10

        Heading {
            id: heading
        }

        Column {
            id: body

            width: gallery.sectionWidth
            spacing: 12
        }
    }

    Flow {
        width: parent.width

        Column {
            width: gallery.paneWidth

            ScreenHeader {
                width: parent.width
                title: "Movies"
                actions: [
                    ZvIconButton {
                        icon: ZvIcons.search
                        variant: ZvIconButtonVariant.Plain
                        size: ZvIconButtonSize.Md
                        semanticLabel: "Search"
                        onTap: {}
                    },
                    ViewToggle {
                        grid: true
                    }
                ]
            }

            CategoryChips {
                width: parent.width
                kind: CategoryChipsModel.Movie
                selected: "c1"
            }

            PosterGrid {
                objectName: "galleryGrid"
                width: parent.width
                height: cellHeight - layout.rowGap
                clip: true
                interactive: false
                extraHeight: 40
                model: gallery.posters
                delegate: PosterGridCell {
                    id: cell

                    required property string title
                    required property string poster
                    required property string meta
                    required property var rating

                    PosterTile {
                        width: parent.width
                        source: cell.poster
                        title: cell.title
                        showTitle: true
                        meta: cell.meta
                        rating: cell.rating
                    }
                }
            }

            EmptyCategory {
                width: parent.width
            }
        }

        Flow {
            topPadding: gallery.wide ? 20 : 0
            leftPadding: gallery.margin
            rightPadding: gallery.margin
            width: gallery.paneWidth
            spacing: gallery.sectionSpacing

            Section {
                title: "Poster tiles"

                Row {
                    spacing: 12

                    PosterTile {
                        width: 86
                        source: gallery.picture("poster/1.jpg")
                        title: "The Long Road Home"
                    }

                    PosterTile {
                        width: 86
                        source: gallery.picture("poster/2.jpg")
                        title: "Night Train"
                        titleOnArt: true
                    }

                    PosterTile {
                        width: 86
                        source: gallery.picture("poster/3.jpg")
                        title: "الطريق الطويل"
                        showTitle: true
                        meta: "2024 · Drama"
                        rating: 7
                    }
                }
            }

            Section {
                title: "Wide card"

                WideCard {
                    source: gallery.picture("backdrop/2.jpg")
                    title: "Blue Harbour"
                    subtitle: "Because you watched Night Train"
                }
            }

            Section {
                title: "Favourite channels"

                Row {
                    spacing: 10

                    FavoriteChannelTile {
                        channelId: "sport"
                        name: "Nova Sports 1"
                    }

                    FavoriteChannelTile {
                        channelId: "ar"
                        name: "قناة الأخبار"
                    }
                }
            }

            Section {
                title: "Rail section"

                RailSection {
                    width: gallery.sectionWidth
                    title: "Recently added"
                    actionLabel: "See all"
                    sidePadding: 0
                    count: 6
                    railHeight: 105
                    delegate: PosterTile {
                        required property int index

                        width: 70
                        source: gallery.picture("poster/" + (index % 4 + 1) + ".jpg")
                        title: "Poster " + (index + 1)
                    }
                }
            }

            Section {
                title: "Continue watching"

                Row {
                    spacing: 12

                    Repeater {
                        model: gallery.continueFaces[gallery.locale] || []

                        ContinueCard {
                            required property var modelData

                            width: 139
                            card: modelData
                        }
                    }
                }
            }

            Section {
                title: "Live now"

                Row {
                    spacing: 12

                    Repeater {
                        model: gallery.liveFaces

                        LiveCard {
                            required property var modelData

                            width: 139
                            card: modelData
                        }
                    }
                }
            }

            Section {
                title: "Languages"

                Grid {
                    columns: 3
                    columnSpacing: 18
                    rowSpacing: 2

                    Repeater {
                        // Per code: the code, its name in the interface language, its endonym.
                        model: ["ar", "en", "fr", "es", "de", "tr", "pt"].reduce((cells, code) => cells.concat([code, Browse.languageName(L10n.localeName, code), Browse.languageEndonym(code)]), [])

                        ZvLabel {
                            required property string modelData

                            text: modelData
                            style: ZvTheme.text.bodySmall
                        }
                    }
                }
            }
        }
    }
}
