import QtQuick
import QtQuick.Window
import Zelvo

// The page of one film: its backdrop fading into the page, the poster with the title and meta
// line, the genres, Play (or Resume from the stored position, with the progress), the Trailer,
// Favorite, Share and Watched tiles, the plot with the director and release date, then the cast,
// related and recommended rails and the "More like this" grid. Back and More stay pinned at the
// top. Until the film's row is there the page shows only a loader and Back.
Rectangle {
    id: root

    property string movieId
    readonly property bool compact: ZvTheme.windowSizeOf(Window.width) === ZvWindowSize.Compact
    readonly property real sideInset: compact ? 20 : 32
    readonly property real columnWidth: Math.min(width, 760)
    readonly property alias model: page
    readonly property var face: page.face

    objectName: "movieDetailsScreen"
    color: ZvTheme.canvas

    MovieDetailsViewModel {
        id: page

        movieId: root.movieId
        moreSheet: moreSheet
        gridColumns: Browse.posterColumns(root.width - 2 * root.sideInset)
    }

    ZvOrbitLoader {
        objectName: "movieLoader"
        anchors.centerIn: parent
        size: 56
        visible: !root.face.hasMovie
    }

    Flickable {
        id: scroller

        objectName: "movieScroller"
        anchors.fill: parent
        visible: root.face.hasMovie
        contentHeight: Math.max(height + 1, body.height)
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        Item {
            id: body

            width: scroller.width
            height: content.y + content.height + 32 + rails.height + 40

            ZvAmbient {
                color: ZvTheme.accent
                intensity: 0.18
                size: Qt.size(Math.min(root.width, 600), 260)
                coreLeft: (root.width - Math.min(root.width, 600)) / 2
                coreTop: 40
            }

            ZvImage {
                objectName: "movieBackdrop"
                width: parent.width
                height: 470
                source: root.face.backdrop
                Accessible.ignored: true
            }

            Rectangle {
                width: parent.width
                height: 470
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Qt.alpha(ZvTheme.canvas, 0.35)
                    }

                    GradientStop {
                        position: 0.25
                        color: Qt.alpha(ZvTheme.canvas, 0.1)
                    }

                    GradientStop {
                        position: 0.55
                        color: Qt.alpha(ZvTheme.canvas, 0.6)
                    }

                    GradientStop {
                        position: 1
                        color: ZvTheme.canvas
                    }
                }
            }

            Column {
                id: content

                objectName: "movieContent"
                x: (parent.width - root.columnWidth) / 2 + root.sideInset
                y: 300
                width: root.columnWidth - 2 * root.sideInset
                spacing: ZvTheme.space11

                Row {
                    id: heading

                    width: parent.width
                    spacing: ZvTheme.space8

                    Item {
                        id: poster

                        width: 116
                        height: 174

                        ZvShadow {
                            anchors.fill: parent
                            radius: ZvTheme.radius7
                            color: Qt.alpha(ZvTheme.shadow, 0.8)
                            offsetY: 14
                            blur: 30
                            spread: -10
                            opaqueShape: true
                        }

                        ZvImage {
                            objectName: "moviePoster"
                            anchors.fill: parent
                            radius: ZvTheme.radius7
                            source: root.face.poster
                            Accessible.ignored: true
                        }
                    }

                    Column {
                        anchors.bottom: poster.bottom
                        width: heading.width - poster.width - heading.spacing
                        spacing: ZvTheme.space4

                        ZvBadge {
                            objectName: "movieFresh"
                            anchors.left: parent.left
                            visible: root.face.fresh
                            label: L10n.newBadge
                            tone: ZvBadgeTone.fresh
                        }

                        ZvContentText {
                            objectName: "movieTitle"
                            width: parent.width
                            text: ZvTheme.text.upperCaseOverlines ? ZvTheme.text.overlineText(root.face.name) : root.face.name
                            style: ZvTheme.text.headlineSmall.withSize(25)
                            maxLines: 3
                            alignment: ZvContentLayout.Start
                            Accessible.role: Accessible.Heading
                            Accessible.name: root.face.name
                        }

                        ZvMetaLine {
                            objectName: "movieMeta"
                            width: parent.width
                            items: (root.face.rating.length > 0 ? [rating] : []).concat([root.face.year, root.face.runtime].filter(item => item.length > 0))
                        }
                    }
                }

                Flow {
                    objectName: "movieGenres"
                    width: parent.width
                    visible: root.face.genres.length > 0
                    spacing: ZvTheme.space4

                    Repeater {
                        model: root.face.genres

                        ZvChip {
                            required property string modelData

                            label: modelData
                            small: true
                        }
                    }
                }

                Column {
                    width: parent.width
                    spacing: ZvTheme.space6

                    ZvPlayGlow {
                        width: parent.width
                        borderRadius: ZvTheme.radius10

                        ZvButton {
                            objectName: "moviePlay"
                            width: parent.width
                            expand: true
                            variant: ZvButtonVariant.Primary
                            size: ZvButtonSize.Lg
                            icon: ZvIcons.play
                            label: root.face.playLabel
                            focus: true
                            onTap: page.play()
                        }
                    }

                    Row {
                        objectName: "movieProgress"
                        width: parent.width
                        visible: root.face.showsProgress
                        spacing: ZvTheme.space6

                        ZvProgressBar {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - leftText.width - parent.spacing
                            value: root.face.fraction
                        }

                        ZvLabel {
                            id: leftText

                            objectName: "movieLeft"
                            text: root.face.left
                            style: ZvTheme.text.caption.withColor(ZvTheme.textSecondary)
                        }
                    }
                }

                Row {
                    id: actions

                    readonly property real tileWidth: (width - 3 * spacing) / 4

                    objectName: "movieActions"
                    width: parent.width
                    spacing: ZvTheme.space4

                    MovieActionTile {
                        objectName: "trailerTile"
                        width: actions.tileWidth
                        icon: ZvIcons.trailer
                        label: L10n.trailer
                        enabled: root.face.hasTrailer
                        onTap: page.openTrailer()
                    }

                    MovieActionTile {
                        objectName: "favoriteTile"
                        width: actions.tileWidth
                        icon: root.face.favorite ? ZvIcons.heartFill : ZvIcons.heart
                        label: root.face.favorite ? L10n.favorited : L10n.favorite
                        active: root.face.favorite
                        pops: true
                        toggles: true
                        onTap: page.toggleFavorite()
                    }

                    MovieActionTile {
                        objectName: "shareTile"
                        width: actions.tileWidth
                        icon: ZvIcons.share
                        label: L10n.share
                        onTap: page.share()
                    }

                    MovieActionTile {
                        objectName: "watchedTile"
                        width: actions.tileWidth
                        icon: ZvIcons.check
                        label: L10n.watched
                        color: ZvTheme.success
                        active: root.face.completed
                        toggles: true
                        onTap: page.toggleWatched()
                    }
                }

                Column {
                    objectName: "movieText"
                    width: parent.width
                    visible: root.face.showsText
                    spacing: ZvTheme.space7

                    ZvContentText {
                        objectName: "moviePlot"
                        width: parent.width
                        visible: root.face.plot.length > 0
                        text: root.face.plot
                        style: ZvTheme.text.body.withSize(14.5).withColor(ZvTheme.textSecondary)
                        alignToContent: true
                    }

                    Repeater {
                        model: [{
                                "label": L10n.director,
                                "value": root.face.director
                            }, {
                                "label": L10n.released,
                                "value": root.face.released
                            }].filter(row => row.value.length > 0)

                        Row {
                            required property var modelData

                            width: parent.width

                            ZvLabel {
                                width: 92
                                text: modelData.label
                                style: ZvTheme.text.body.withSize(13.5).withColor(ZvTheme.textMuted)
                            }

                            ZvContentText {
                                width: parent.width - 92
                                text: modelData.value
                                style: ZvTheme.text.body.withSize(13.5).withWeight(700)
                                maxLines: 2
                                alignment: ZvContentLayout.Start
                            }
                        }
                    }
                }
            }

            Column {
                id: rails

                objectName: "movieRails"
                y: content.y + content.height + 32
                width: parent.width
                spacing: ZvTheme.landingSectionSpacing

                RailSection {
                    objectName: "castRail"
                    width: parent.width
                    title: L10n.cast
                    model: root.face.cast
                    count: root.face.cast.length
                    railHeight: 124
                    gap: ZvTheme.space8
                    sidePadding: root.sideInset
                    delegate: MovieCastMember {}
                }

                RailSection {
                    objectName: "relatedRail"
                    width: parent.width
                    title: L10n.relatedMovies
                    model: page.related
                    count: page.related.count
                    railHeight: 180
                    gap: ZvTheme.space6
                    sidePadding: root.sideInset
                    delegate: ZvPoster {
                        required property var model

                        objectName: "relatedPoster_" + model.itemId
                        width: 120
                        source: model.poster
                        title: model.title
                        titleSize: 12
                        onTap: page.openMovie(model.itemId)
                    }
                }

                RailSection {
                    objectName: "recommendedRail"
                    width: parent.width
                    title: L10n.recommended
                    model: page.recommended
                    count: page.recommended.count
                    railHeight: 136
                    gap: ZvTheme.space6
                    sidePadding: root.sideInset
                    delegate: MovieRecoCard {
                        onOpen: page.openMovie(model.itemId)
                    }
                }

                Column {
                    objectName: "moreLikeThis"
                    width: parent.width
                    visible: page.moreLikeThis.count > 0
                    spacing: ZvTheme.space6

                    ZvSectionHeader {
                        width: parent.width
                        title: L10n.moreLikeThis
                        horizontalPadding: root.sideInset
                    }

                    Flow {
                        readonly property real itemWidth: (width - 12 * (page.gridColumns - 1)) / page.gridColumns

                        x: root.sideInset
                        width: parent.width - 2 * root.sideInset
                        spacing: ZvTheme.space6

                        Repeater {
                            model: page.moreLikeThis

                            ZvPoster {
                                required property var model

                                objectName: "morePoster_" + model.itemId
                                width: parent.itemWidth
                                source: model.poster
                                semanticLabel: model.title
                                onTap: page.openMovie(model.itemId)
                            }
                        }
                    }
                }
            }
        }
    }

    // Placed in the meta line when the film has a rating.
    ZvRating {
        id: rating

        visible: root.face.rating.length > 0
        value: root.face.rating
    }

    // Pinned over the page: Back at the start, also while the film's row is awaited, and More at
    // the end.
    Item {
        objectName: "movieTopBar"
        anchors.left: parent.left
        anchors.leftMargin: ZvTheme.space5
        anchors.right: parent.right
        anchors.rightMargin: root.sideInset - ZvTheme.space4
        y: 8
        height: backButton.height

        ZvIconButton {
            id: backButton

            objectName: "movieBack"
            anchors.left: parent.left
            icon: ZvIcons.back
            variant: ZvIconButtonVariant.Glass
            size: ZvIconButtonSize.Md
            semanticLabel: L10n.back
            onTap: page.back()
        }

        ZvIconButton {
            objectName: "movieMore"
            anchors.right: parent.right
            visible: root.face.hasMovie
            icon: ZvIcons.more
            variant: ZvIconButtonVariant.Glass
            size: ZvIconButtonSize.Md
            semanticLabel: L10n.more
            onTap: page.openMore()
        }
    }

    Component {
        id: moreSheet

        Column {
            id: options

            required property bool favorite
            required property bool completed

            ZvSheetOption {
                objectName: "moreFavorite"
                width: options.width
                label: options.favorite ? L10n.removeFromFavorites : L10n.addToFavorites
                icon: options.favorite ? ZvIcons.heartFill : ZvIcons.heart
                onTap: ZvOverlays.pop(this, "fav")
            }

            ZvSheetOption {
                objectName: "moreWatched"
                width: options.width
                label: options.completed ? L10n.markUnwatched : L10n.watched
                icon: ZvIcons.check
                onTap: ZvOverlays.pop(this, "watched")
            }

            ZvSheetOption {
                objectName: "moreShare"
                width: options.width
                label: L10n.share
                icon: ZvIcons.share
                onTap: ZvOverlays.pop(this, "share")
            }
        }
    }
}
