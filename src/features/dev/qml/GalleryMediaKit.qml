import QtQuick
import Zelvo

// Kit C4: posters in four states, a continue card and a live card, channel rows with their hearts
// and channel tiles. The cards name what they would open; the hearts keep the kit's favourites.
Column {
    id: root

    required property GalleryViewModel gallery

    spacing: ZvTheme.space9

    component Captioned: Column {
        id: captioned

        property string caption
        property zvTextStyle captionStyle: ZvTheme.text.caption
        property real gap: ZvTheme.space3
        default property alias card: holder.data

        spacing: gap

        Item {
            id: holder

            width: parent.width
            height: childrenRect.height
        }

        ZvLabel {
            width: parent.width
            text: captioned.caption
            style: captioned.captionStyle
            readingDirection: Qt.LeftToRight
            wrapMode: Text.Wrap
        }
    }

    Row {
        id: posters

        readonly property real cell: (width - 3 * spacing) / 4

        width: parent.width
        spacing: ZvTheme.space6

        Captioned {
            width: posters.cell
            caption: "Default"

            ZvPoster {
                width: parent.width
                source: "assets/demo/p-meridian.jpg"
                semanticLabel: "The Last Meridian"
                titleSize: 13
                badges: [
                    ZvQualityBadge {
                        label: "4K"
                    }
                ]
                onTap: root.gallery.toast("Open poster")
            }
        }

        Captioned {
            width: posters.cell
            caption: "Titled"

            ZvPoster {
                width: parent.width
                source: "assets/demo/p-irontide.jpg"
                title: "Iron Tide"
                titleSize: 10
                badges: [ZvFreshBadge {}]
                onTap: root.gallery.toast("Open poster")
            }
        }

        Captioned {
            width: posters.cell
            caption: "In progress"

            ZvPoster {
                width: parent.width
                source: "assets/demo/p-northbound.jpg"
                semanticLabel: "Northbound"
                titleSize: 13
                progress: 0.58
                onTap: root.gallery.toast("Open poster")
            }
        }

        Captioned {
            width: posters.cell
            caption: "Locked"

            ZvPoster {
                objectName: "lockedPoster"
                width: parent.width
                source: "assets/demo/b-neon.jpg"
                semanticLabel: "Locked title"
                titleSize: 13
                locked: true
                onTap: root.gallery.toast("Open PIN entry")
            }
        }
    }

    Row {
        id: thumbs

        readonly property real cell: (width - spacing) / 2

        width: parent.width
        spacing: ZvTheme.space6

        Captioned {
            width: thumbs.cell
            caption: "Continue card"
            captionStyle: ZvTheme.text.titleSmall.withSize(13)
            gap: ZvTheme.space4

            ZvThumb {
                width: parent.width
                source: "assets/demo/e-1.jpg"
                radius: ZvTheme.radius8
                scrim: true
                progress: 0.64
                semanticLabel: "Continue S2 E4"
                onTap: root.gallery.toast("Open episode")
            }
        }

        Captioned {
            width: thumbs.cell
            caption: "Live card"
            captionStyle: ZvTheme.text.titleSmall.withSize(13)
            gap: ZvTheme.space4

            ZvThumb {
                width: parent.width
                source: "assets/demo/b-stadium.jpg"
                radius: ZvTheme.radius8
                scrim: true
                semanticLabel: "Pulse Sports 1, live"
                topStart: ZvLiveBadge {}
                bottomStart: ZvChannelLogo {
                    name: "Pulse Sports 1"
                    size: 30
                    gradient: GallerySamples.sportsGradient
                }
                onTap: root.gallery.toast("Open live channel")
            }
        }
    }

    GalleryLab {
        label: "Channel rows"
    }

    Column {
        width: parent.width
        spacing: ZvTheme.space1

        Repeater {
            model: GallerySamples.channelRows

            ZvChannelRow {
                required property var modelData

                objectName: "channelRow_" + modelData.number
                width: parent.width
                numberText: modelData.number
                name: modelData.name
                gradient: modelData.gradient
                quality: modelData.quality
                subtitle: modelData.subtitle
                progress: modelData.progress
                playing: modelData.playing
                locked: modelData.locked
                favorite: root.gallery.favoriteChannels.indexOf(modelData.number) >= 0
                favoriteAction: () => root.gallery.toggleFavorite(modelData.number)
                onTap: root.gallery.toast(modelData.tapText)
            }
        }
    }

    GalleryLab {
        label: "Channel tiles"
    }

    GalleryWrap {
        width: parent.width

        Repeater {
            model: GallerySamples.channelTiles

            ZvChannelTile {
                required property var modelData

                name: modelData.name
                gradient: modelData.gradient
                onTap: {}
            }
        }
    }
}
