import QtQuick
import Zelvo

// The text and buttons over one hero film: the new badge, the title, the meta line, the plot
// (not in compact), Play or Resume, More info and the favourite toggle, the resume progress and,
// on the phone and compact heroes, the dots.
Column {
    id: root

    property heroFace face
    property string layout: "phone"
    property int count: 1
    property int current: 0
    property FavoriteToggle favorites
    // Whether the buttons may be made; see the row below.
    property bool buttonsMade: true
    readonly property bool compact: layout === "compact"
    readonly property bool tablet: layout === "tablet"

    spacing: compact ? ZvTheme.space5 : (tablet ? ZvTheme.space7 : ZvTheme.space6)

    ZvFreshBadge {
        objectName: "heroFresh"
        anchors.left: parent.left
        visible: root.face.fresh
    }

    ZvContentText {
        objectName: "heroTitle"
        anchors.left: parent.left
        width: Math.min(root.width, root.tablet ? 380 : 330)
        text: ZvTheme.text.upperCaseOverlines ? root.face.title.toUpperCase() : root.face.title
        style: ZvTheme.text.display.withSize(root.compact ? 30 : (root.tablet ? 42 : 38))
        maxLines: 3
        alignment: ZvContentLayout.Start
    }

    ZvMetaLine {
        objectName: "heroMeta"
        width: root.width
        items: {
            const entries = [];
            if (root.face.rating !== undefined)
                entries.push(ratingMark);
            if (root.face.year.length > 0)
                entries.push(root.face.year);
            if (!root.compact && root.face.genre.length > 0)
                entries.push(root.face.genre);
            if (root.face.runtime.length > 0)
                entries.push(root.face.runtime);
            return entries;
        }
    }

    ZvContentText {
        objectName: "heroPlot"
        anchors.left: parent.left
        width: Math.min(root.width, 350)
        visible: !root.compact && root.face.plot.length > 0
        text: root.face.plot
        style: ZvTheme.text.body.withColor(ZvTheme.textSecondary)
        maxLines: 3
        alignment: ZvContentLayout.Start
    }

    // Made with the text, or in a turn of their own after it while `buttonsMade` holds them back;
    // their row keeps its place meanwhile, so nothing around it moves.
    Loader {
        id: buttonRow

        readonly property real favoriteSide: root.compact ? 46 : 50

        anchors.left: parent.left
        height: item !== null ? item.implicitHeight
                              : Math.max(ZvButtonStyle.metrics(ZvButtonSize.Md).height, favoriteSide)
        active: root.buttonsMade

        sourceComponent: Row {
            id: buttons

            objectName: "heroButtons"
            width: root.tablet ? implicitWidth : root.width
            spacing: root.compact ? ZvTheme.space4 : ZvTheme.space5
            // On the phone Play and More info share the row beside the favourite button, More info
            // never narrower than its label.
            readonly property real free: width - buttonRow.favoriteSide - 2 * spacing
            readonly property real infoWidth: root.compact ? 46 : Math.max(free / 2, moreInfo.implicitWidth)
            readonly property real playWidth: free - infoWidth

            ZvPlayGlow {
                borderRadius: ZvTheme.radius8

                ZvButton {
                    objectName: "heroPlay"
                    width: root.tablet ? implicitWidth : buttons.playWidth
                    variant: ZvButtonVariant.Primary
                    size: ZvButtonSize.Md
                    icon: ZvIcons.play
                    expand: !root.tablet
                    label: root.face.resume ? L10n.resume : L10n.play
                    onTap: ZelvoNav.playMovie(root.face.movieId)
                }
            }

            ZvIconButton {
                objectName: "heroMoreInfoIcon"
                visible: root.compact
                icon: ZvIcons.info
                variant: ZvIconButtonVariant.Glass
                size: ZvIconButtonSize.Md
                boxSize: 46
                semanticLabel: L10n.moreInfo
                onTap: ZelvoNav.openMovie(root.face.movieId)
            }

            ZvButton {
                id: moreInfo

                objectName: "heroMoreInfo"
                visible: !root.compact
                width: root.tablet ? implicitWidth : buttons.infoWidth
                variant: ZvButtonVariant.Glass
                size: ZvButtonSize.Md
                icon: ZvIcons.info
                expand: !root.tablet
                label: L10n.moreInfo
                onTap: ZelvoNav.openMovie(root.face.movieId)
            }

            ZvIconButton {
                objectName: "heroFavorite"
                icon: root.face.favorite ? ZvIcons.check : ZvIcons.plus
                variant: ZvIconButtonVariant.Glass
                size: ZvIconButtonSize.Md
                boxSize: buttonRow.favoriteSide
                semanticLabel: root.face.favorite ? L10n.removeFromFavorites : L10n.addToFavorites
                onTap: root.favorites.toggle(FavoriteToggle.Movie, root.face.movieId)
            }
        }
    }

    ZvProgressBar {
        objectName: "heroProgress"
        width: root.width
        visible: root.face.resume
        value: root.face.fraction
    }

    HeroDots {
        id: dots

        objectName: "heroDots"
        anchors.left: parent.left
        visible: !root.tablet && root.count > 1
        count: root.count
        current: root.current
    }

    // Held here until the meta line takes it in.
    Item {
        width: 0
        height: 0
        visible: false

        ZvRating {
            id: ratingMark

            value: Browse.rating(root.face.rating)
        }
    }
}
