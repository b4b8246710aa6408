import QtQuick
import QtQuick.Window
import Zelvo

// The page of one series: its backdrop fading into the page, the title with the meta line and the
// plot, Play (or Resume) on the episode to go on with, with its progress, the Trailer, Favorite and
// Share tiles, director and cast, then the episodes of one season with a season selector and each
// episode's state. From 600 wide the information and the episodes stand side by side, each
// scrolling by itself; below that they follow one another on one scrolling page. Until the series'
// row is there the page shows only a loader and Back. A season without episodes and details that
// failed to come say so in place of the rows, the latter with Retry.
//
// The page's layout is made over three frames, so that none of them runs long while the shell
// fades the page in: the episodes come first, and the information beside them and the season
// selector above them in the next frame; the rows just past the list's edge follow once the page
// is whole.
Rectangle {
    id: root

    property string seriesId
    readonly property bool twoPane: width >= 600
    readonly property bool compact: ZvTheme.windowSizeOf(Window.width) === ZvWindowSize.Compact
    readonly property alias model: page
    readonly property var face: page.face
    // How many frames have drawn the layout, counted up to two.
    property int layoutFrames: 0

    objectName: "seriesDetailsScreen"
    // Two panes cover the page edge to edge with their own fills: under them the page's would only
    // be painted over.
    color: root.face.hasSeries && root.twoPane ? "transparent" : ZvTheme.canvas

    SeriesDetailsViewModel {
        id: page

        seriesId: root.seriesId
        seasonSheet: seasonSheet
    }

    // Made only while the page waits for the series' row, and let go once it is there. Back
    // leads away meanwhile, where the top bar will hold it.
    Loader {
        anchors.fill: parent
        active: !root.face.hasSeries

        sourceComponent: Item {
            ZvOrbitLoader {
                objectName: "seriesLoader"
                anchors.centerIn: parent
                size: 56
            }

            BackButton {
                anchors.left: parent.left
                anchors.leftMargin: root.twoPane ? ZvTheme.space7 : ZvTheme.space5
                y: 8
            }
        }
    }

    Connections {
        target: root.face.hasSeries && root.layoutFrames < 2 ? root.Window.window : null

        // A window's frame is polished before it announces its animations' step, and drawn
        // after: what is made now would join this frame.
        function onAfterAnimating() {
            Qt.callLater(root.countLayoutFrame);
        }
    }

    function countLayoutFrame() {
        layoutFrames = Math.min(2, layoutFrames + 1);
    }

    Loader {
        objectName: "seriesLayout"
        anchors.fill: parent
        active: root.face.hasSeries
        sourceComponent: root.twoPane ? twoPanes : onePane
    }

    Component {
        id: twoPanes

        Item {
            readonly property real infoWidth: Math.max(380, Math.min(560, 0.495 * width))

            // The canvas behind the information, but for the backdrop's band while the band
            // covers it.
            Rectangle {
                readonly property bool underBand: info.item !== null && info.item.bandOpaque

                anchors.left: parent.left
                y: underBand ? Math.max(0, info.item.bandHeight - infoScroller.contentY) : 0
                width: parent.infoWidth
                height: parent.height - y
                color: ZvTheme.canvas
            }

            // The panes stand side by side from the start edge: the information, the divider and
            // the episodes.
            Flickable {
                id: infoScroller

                objectName: "seriesInfoScroller"
                anchors.left: parent.left
                width: parent.infoWidth
                height: parent.height
                contentHeight: Math.max(height + 1, info.height)
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick

                Loader {
                    id: info

                    width: infoScroller.width
                    active: root.layoutFrames >= 1

                    sourceComponent: InfoPane {}
                }
            }

            Rectangle {
                id: divider

                anchors.left: infoScroller.right
                width: 8
                height: parent.height
                color: ZvTheme.canvas
                border.width: 1
                // Opaque, as the page's own canvas no longer lies below it.
                border.color: Qt.tint(ZvTheme.canvas, Qt.alpha(ZvTheme.white, 0.05))
            }

            Rectangle {
                objectName: "seriesEpisodesPane"
                anchors.left: divider.right
                anchors.right: parent.right
                height: parent.height
                color: ZvTheme.guideChannelFill

                EpisodeList {
                    objectName: "seriesEpisodesScroller"
                    anchors.fill: parent
                    topMargin: ZvTheme.space12
                    bottomMargin: ZvTheme.space12
                    header: Component {
                        EpisodesPane {
                            width: ListView.view.width
                        }
                    }
                }
            }
        }
    }

    Component {
        id: onePane

        EpisodeList {
            objectName: "seriesScroller"
            bottomMargin: ZvTheme.space15
            header: Component {
                Column {
                    width: ListView.view.width

                    InfoPane {
                        width: parent.width
                    }

                    EpisodesPane {
                        width: parent.width
                    }
                }
            }
        }
    }

    // The episodes of the shown season below a header: only the rows in view and near it are made,
    // and those that scroll out are used again for those that scroll in. A row that takes the
    // keyboard's focus is scrolled into view, so Tab walks the whole season.
    component EpisodeList: ListView {
        id: list

        readonly property real sideInset: root.twoPane ? 24 : (root.compact ? 20 : 32)
        // Until the user scrolls, the list stays at its top while its header grows (a header
        // grows upwards, above the first row, as the details and the progress come in).
        property bool atTop: true

        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        // The rows just past the edge, ready before the first scroll.
        cacheBuffer: root.layoutFrames >= 2 ? 320 : 0
        onMovementStarted: atTop = false
        onOriginYChanged: {
            if (atTop)
                positionViewAtBeginning();
        }
        spacing: root.twoPane ? ZvTheme.space9 : ZvTheme.space7
        // The rows come once the list is made and its header has its height: the first fill then
        // makes only the rows that show below the header.
        Component.onCompleted: model = page.episodes

        delegate: Component {
            SeriesEpisodeRow {
                required property int index

                x: list.sideInset
                width: list.width - 2 * list.sideInset
                twoPane: root.twoPane
                onTap: page.playEpisode(episodeId)
                onActiveFocusChanged: {
                    if (activeFocus) {
                        list.atTop = false;
                        list.positionViewAtIndex(index, ListView.Contain);
                    }
                }
            }
        }
    }

    component BackButton: ZvIconButton {
        objectName: "seriesBack"
        icon: ZvIcons.back
        variant: ZvIconButtonVariant.Glass
        size: ZvIconButtonSize.Md
        semanticLabel: L10n.back
        onTap: page.back()
    }

    // The backdrop, the heading, Play and the tiles, the director and the cast.
    component InfoPane: Item {
        id: pane

        readonly property real sideInset: root.twoPane ? 28 : (root.compact ? 20 : 32)
        readonly property real bandHeight: root.twoPane ? 520 : 460
        // Whether the backdrop's band paints every pixel of itself.
        readonly property bool bandOpaque: backdrop.opaque

        height: content.y + content.height + 16

        Loader {
            active: !root.twoPane

            sourceComponent: ZvAmbient {
                color: ZvTheme.accent
                intensity: 0.18
                size: Qt.size(Math.min(pane.width, 600), 260)
                coreLeft: (pane.width - Math.min(pane.width, 600)) / 2
                coreTop: 40
            }
        }

        ZvImage {
            id: backdrop

            objectName: "seriesBackdrop"
            width: parent.width
            height: pane.bandHeight
            source: root.face.backdrop
            Accessible.ignored: true
        }

        Rectangle {
            width: parent.width
            height: pane.bandHeight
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

        Item {
            objectName: "seriesTopBar"
            anchors.left: parent.left
            anchors.leftMargin: root.twoPane ? ZvTheme.space7 : ZvTheme.space5
            anchors.right: parent.right
            anchors.rightMargin: root.twoPane ? ZvTheme.space7 : ZvTheme.space6
            y: 8
            height: backButton.height

            BackButton {
                id: backButton

                anchors.left: parent.left
            }

            ZvIconButton {
                objectName: "seriesShare"
                anchors.right: parent.right
                icon: ZvIcons.share
                variant: ZvIconButtonVariant.Glass
                size: ZvIconButtonSize.Md
                semanticLabel: L10n.share
                onTap: page.share()
            }
        }

        Column {
            id: content

            objectName: "seriesContent"
            x: pane.sideInset
            y: root.twoPane ? 360 : 292
            width: pane.width - 2 * pane.sideInset
            spacing: root.twoPane ? ZvTheme.space9 : ZvTheme.space10

            Row {
                id: heading

                width: parent.width
                spacing: ZvTheme.space8

                Loader {
                    id: poster

                    active: !root.twoPane
                    visible: active
                    width: active ? 112 : 0
                    height: 168

                    sourceComponent: Item {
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
                            anchors.fill: parent
                            radius: ZvTheme.radius7
                            source: root.face.poster
                            Accessible.ignored: true
                        }
                    }
                }

                Column {
                    anchors.bottom: root.twoPane ? undefined : poster.bottom
                    width: heading.width - poster.width - (poster.visible ? heading.spacing : 0)
                    spacing: ZvTheme.space5

                    Loader {
                        anchors.left: parent.left
                        active: root.twoPane && root.face.fresh
                        visible: active

                        sourceComponent: ZvBadge {
                            label: L10n.newBadge
                            tone: ZvBadgeTone.fresh
                        }
                    }

                    ZvContentText {
                        objectName: "seriesTitle"
                        width: parent.width
                        text: ZvTheme.text.upperCaseOverlines ? ZvTheme.text.overlineText(root.face.name) : root.face.name
                        style: ZvTheme.text.headlineSmall.withSize(root.twoPane ? 36 : 23)
                        maxLines: 3
                        alignment: ZvContentLayout.Start
                        Accessible.role: Accessible.Heading
                        Accessible.name: root.face.name
                    }

                    ZvMetaLine {
                        objectName: "seriesMeta"
                        width: parent.width
                        items: (root.face.rating.length > 0 ? [rating] : []).concat([root.face.year, root.face.genre].concat(root.twoPane ? [root.face.seasonsText] : []).filter(item => item.length > 0))
                    }

                    Loader {
                        width: parent.width
                        active: root.twoPane && root.face.plot.length > 0
                        visible: active

                        sourceComponent: ZvContentText {
                            text: root.face.plot
                            style: ZvTheme.text.body.withSize(15).withColor(ZvTheme.textSecondary)
                            alignToContent: true
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: ZvTheme.space6

                ZvPlayGlow {
                    objectName: "seriesPlayGlow"
                    width: parent.width
                    borderRadius: ZvTheme.radius10
                    enabled: root.face.canPlay

                    ZvButton {
                        objectName: "seriesPlay"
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

                Loader {
                    objectName: "seriesProgress"
                    width: parent.width
                    active: root.face.showsProgress
                    visible: active

                    sourceComponent: Row {
                        spacing: ZvTheme.space6

                        ZvProgressBar {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - leftText.width - parent.spacing
                            value: root.face.fraction
                        }

                        ZvLabel {
                            id: leftText

                            objectName: "seriesLeft"
                            text: root.face.left
                            style: ZvTheme.text.caption.withColor(ZvTheme.textSecondary)
                        }
                    }
                }
            }

            Row {
                id: actions

                readonly property real tileWidth: (width - 2 * spacing) / 3

                objectName: "seriesActions"
                width: parent.width
                spacing: ZvTheme.space4

                MovieActionTile {
                    objectName: "seriesTrailerTile"
                    width: actions.tileWidth
                    icon: ZvIcons.trailer
                    label: L10n.trailer
                    enabled: root.face.hasTrailer
                    onTap: page.openTrailer()
                }

                MovieActionTile {
                    objectName: "seriesFavoriteTile"
                    width: actions.tileWidth
                    icon: root.face.favorite ? ZvIcons.heartFill : ZvIcons.heart
                    label: root.face.favorite ? L10n.favorited : L10n.favorite
                    active: root.face.favorite
                    pops: true
                    toggles: true
                    onTap: page.toggleFavorite()
                }

                MovieActionTile {
                    objectName: "seriesShareTile"
                    width: actions.tileWidth
                    icon: ZvIcons.share
                    label: L10n.share
                    onTap: page.share()
                }
            }

            Loader {
                width: parent.width
                active: !root.twoPane && root.face.plot.length > 0
                visible: active

                sourceComponent: ZvContentText {
                    objectName: "seriesPlot"
                    text: root.face.plot
                    style: ZvTheme.text.body.withSize(14.5).withColor(ZvTheme.textSecondary)
                    alignToContent: true
                }
            }

            Loader {
                width: parent.width
                active: root.twoPane && (root.face.director.length > 0 || root.face.cast.length > 0)
                visible: active

                sourceComponent: Column {
                    spacing: ZvTheme.space4

                    Repeater {
                        model: [{
                                "label": L10n.director,
                                "value": root.face.director
                            }, {
                                "label": L10n.cast,
                                "value": root.face.cast
                            }].filter(row => row.value.length > 0)

                        Row {
                            required property var modelData

                            width: parent.width

                            ZvLabel {
                                width: 90
                                text: modelData.label
                                style: ZvTheme.text.body.withSize(13).withColor(ZvTheme.textMuted)
                            }

                            ZvContentText {
                                width: parent.width - 90
                                text: modelData.value
                                style: ZvTheme.text.body.withSize(13).withWeight(700)
                                maxLines: 3
                                alignment: ZvContentLayout.Start
                            }
                        }
                    }
                }
            }
        }
    }

    // The heading with the season, the season selector, and four placeholder rows while the
    // details load: the header of the episodes.
    component EpisodesPane: Column {
        id: episodesPane

        readonly property real sideInset: root.twoPane ? 24 : (root.compact ? 20 : 32)
        readonly property bool segmented: root.twoPane && root.face.seasons.length >= 2 && root.face.seasons.length <= 5

        topPadding: root.twoPane ? ZvTheme.space8 : ZvTheme.space10
        bottomPadding: spacing
        spacing: root.twoPane ? ZvTheme.space9 : ZvTheme.space7

        Item {
            x: episodesPane.sideInset
            width: episodesPane.width - 2 * episodesPane.sideInset
            height: Math.max(episodesHeading.height, seasonButton.visible ? seasonButton.height : 0)

            Column {
                id: episodesHeading

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (seasonButton.visible ? seasonButton.width + 12 : 0)
                spacing: ZvTheme.space1

                ZvLabel {
                    objectName: "episodesHeading"
                    width: parent.width
                    text: L10n.episodes
                    style: root.twoPane ? ZvTheme.text.headlineSmall : ZvTheme.text.title
                    Accessible.role: Accessible.Heading
                }

                // Made only while it shows, so that nothing hidden is read aloud.
                Loader {
                    width: parent.width
                    active: root.twoPane && root.face.seasonSummary.length > 0
                    visible: active

                    sourceComponent: ZvLabel {
                        objectName: "seasonSummary"
                        text: root.face.seasonSummary
                        style: ZvTheme.text.caption.withColor(ZvTheme.textSecondary)
                    }
                }
            }

            Loader {
                id: seasonButton

                objectName: "seasonButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                active: !root.twoPane && root.face.seasons.length >= 2
                visible: active

                sourceComponent: ZvButton {
                    variant: ZvButtonVariant.Tonal
                    size: ZvButtonSize.Sm
                    label: root.face.shownSeasonLabel
                    trailingIcon: ZvIcons.chevD
                    onTap: page.openSeasons()
                }
            }
        }

        // Two panes show up to five seasons as segments, and more as chips, as one pane always
        // does. Only the selector that shows is made, a frame after the first rows; its place is
        // kept meanwhile, so the rows stay where they are.
        Loader {
            objectName: "seasonSegments"
            x: episodesPane.sideInset
            width: episodesPane.width - 2 * episodesPane.sideInset
            height: ZvSelectionLooks.segmentedHeight
            visible: episodesPane.segmented
            active: visible && root.layoutFrames >= 1

            sourceComponent: ZvSegmented {
                segments: {
                    const segments = [];
                    for (let i = 0; i < seasonSegments.count; ++i)
                        segments.push(seasonSegments.objectAt(i));
                    return segments;
                }
                selected: root.face.shownSeason
                onChanged: value => page.chooseSeason(value)

                Instantiator {
                    id: seasonSegments

                    // A count, so that the segments are made again only when the number of seasons
                    // changes.
                    model: root.face.seasons.length

                    ZvSegment {
                        required property int index
                        readonly property var season: root.face.seasons[index] ?? {}

                        value: season.number
                        label: season.label ?? ""
                    }
                }
            }
        }

        Loader {
            objectName: "seasonChips"
            width: episodesPane.width
            height: ZvSelectionLooks.chipHeight(false)
            visible: root.face.seasons.length >= 2 && !episodesPane.segmented
            active: visible && root.layoutFrames >= 1

            sourceComponent: ListView {
                id: seasonChips

                orientation: ListView.Horizontal
                // Only the chips in view are made: a long run of seasons costs the page's first
                // frame nothing for those out of sight.
                cacheBuffer: 0
                spacing: ZvTheme.space4
                leftMargin: episodesPane.sideInset
                rightMargin: episodesPane.sideInset
                boundsBehavior: Flickable.StopAtBounds
                model: root.face.seasons
                delegate: ZvChip {
                    required property var modelData
                    required property int index

                    objectName: "seasonChip_" + modelData.number
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    label: modelData.label
                    selected: modelData.number === root.face.shownSeason
                    onTap: page.chooseSeason(modelData.number)
                    onActiveFocusChanged: {
                        if (activeFocus)
                            seasonChips.positionViewAtIndex(index, ListView.Contain);
                    }
                }
            }
        }

        Repeater {
            model: root.face.loading && page.episodes.count === 0 ? 4 : 0

            Row {
                objectName: "episodePlaceholder"
                x: episodesPane.sideInset
                width: episodesPane.width - 2 * episodesPane.sideInset
                spacing: ZvTheme.space7

                ZvSkeleton {
                    width: 140
                    height: 79
                    radius: ZvTheme.radius7
                }

                ZvSkeleton {
                    width: parent.width - 154
                    height: 40
                    radius: ZvTheme.radius6
                }
            }
        }

        // What stands in for the rows when the season has none, or the details failed.
        Loader {
            objectName: "episodesNote"
            x: (episodesPane.width - width) / 2
            width: Math.min(episodesPane.width - 2 * episodesPane.sideInset, 420)
            active: root.face.failed || root.face.seasonEmpty
            visible: active

            sourceComponent: root.face.failed ? failedNote : emptyNote
        }

        Component {
            id: emptyNote

            ZvStateView {
                emblem: ZvStateEmblem {
                    icon: ZvIcons.series
                }
                titleSize: 17
                title: L10n.noEpisodesYet
                body: L10n.seasonHasNoEpisodesHint
            }
        }

        Component {
            id: failedNote

            ZvStateView {
                emblem: ZvStateEmblem {
                    icon: ZvIcons.alert
                    iconColor: ZvTheme.warning
                    discColor: Qt.alpha(ZvTheme.warning, 0.14)
                }
                titleSize: 17
                title: L10n.couldntLoadEpisodes
                body: root.face.failureText
                actions: [
                    ZvButton {
                        objectName: "episodesRetry"
                        variant: ZvButtonVariant.Tonal
                        size: ZvButtonSize.Md
                        icon: ZvIcons.refresh
                        label: L10n.retry
                        onTap: page.retry()
                    }
                ]
            }
        }
    }

    // Placed in the meta line when the series has a rating.
    ZvRating {
        id: rating

        visible: root.face.rating.length > 0
        value: root.face.rating
    }

    Component {
        id: seasonSheet

        Column {
            id: options

            required property var seasons
            required property int shownSeason

            Repeater {
                model: options.seasons

                ZvSheetOption {
                    required property var modelData

                    objectName: "seasonOption_" + modelData.number
                    width: options.width
                    label: modelData.label
                    selected: modelData.number === options.shownSeason
                    onTap: ZvOverlays.pop(this, modelData.number)
                }
            }
        }
    }
}
