import QtQuick
import Zelvo

// The featured pager of the movies landing: one card per hero film, a page at a time (it never
// moves by itself), the current card at full opacity and the others dimmed, and a row of page bars
// below. A card opens its film; its play button starts it.
Column {
    id: root

    required property MoviesScreenViewModel screen
    property real sideInset: 20
    readonly property real cardWidth: Math.max(0, Math.min(width - 2 * sideInset, 560))
    readonly property alias current: pager.currentIndex

    objectName: "moviesFeatured"
    spacing: ZvTheme.space7

    ListView {
        id: pager

        objectName: "featuredPager"
        width: root.width
        height: 236
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: root.sideInset
        preferredHighlightEnd: root.sideInset + root.cardWidth + 12
        highlightMoveDuration: ZvTheme.durationMedium
        boundsBehavior: Flickable.StopAtBounds
        clip: false
        model: root.screen.featured

        delegate: ZvPressable {
            id: card

            required property int index
            required property var modelData
            readonly property string ratingText: Browse.rating(modelData.rating)

            objectName: "featuredCard_" + modelData.movieId
            width: root.cardWidth + 12
            height: pager.height
            pressedScale: 0.97
            button: true
            semanticLabel: modelData.title
            opacity: ListView.isCurrentItem ? 1 : 0.6
            onTap: root.screen.openMovie(modelData.movieId)

            Behavior on opacity {
                NumberAnimation {
                    duration: ZvTheme.durationMedium
                }
            }

            Item {
                width: root.cardWidth
                height: parent.height

                ZvImage {
                    anchors.fill: parent
                    radius: ZvTheme.radius13
                    source: card.modelData.image
                    Accessible.ignored: true
                }

                Rectangle {
                    anchors.fill: parent
                    radius: ZvTheme.radius13
                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: Qt.alpha(ZvTheme.canvas, 0)
                        }

                        GradientStop {
                            position: 0.45
                            color: Qt.alpha(ZvTheme.canvas, 0.2)
                        }

                        GradientStop {
                            position: 1
                            color: Qt.alpha(ZvTheme.canvas, 0.92)
                        }
                    }
                }

                ZvFocusRing {
                    radius: ZvTheme.radius13
                    shown: card.interaction.focused
                }

                ZvBadge {
                    anchors.left: parent.left
                    anchors.leftMargin: ZvTheme.space9
                    y: 16
                    label: L10n.featured
                    tone: ZvBadgeTone.fresh
                }

                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: ZvTheme.space9
                    anchors.right: play.left
                    anchors.rightMargin: ZvTheme.space6
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: ZvTheme.space8
                    spacing: ZvTheme.space3
                    Accessible.ignored: true

                    ZvContentText {
                        width: parent.width
                        text: ZvTheme.text.upperCaseOverlines ? ZvTheme.text.overlineText(card.modelData.title) : card.modelData.title
                        style: ZvTheme.text.headlineSmall
                        maxLines: 1
                        alignment: ZvContentLayout.Start
                        Accessible.ignored: true
                    }

                    ZvMetaLine {
                        anchors.left: parent.left
                        items: (card.ratingText.length > 0 ? [rating] : []).concat([card.modelData.year, Movies.firstGenre(card.modelData.genre)].filter(item => item.length > 0))
                    }
                }

                // Placed in the meta line when the film has a rating.
                ZvRating {
                    id: rating

                    visible: card.ratingText.length > 0
                    value: card.ratingText
                }

                ZvPlayGlow {
                    id: play

                    anchors.right: parent.right
                    anchors.rightMargin: ZvTheme.space9
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: ZvTheme.space8

                    ZvIconButton {
                        objectName: "featuredPlay"
                        icon: ZvIcons.play
                        variant: ZvIconButtonVariant.Accent
                        size: ZvIconButtonSize.Lg
                        circular: true
                        boxSize: 52
                        semanticLabel: L10n.play
                        onTap: root.screen.playMovie(card.modelData.movieId)
                    }
                }
            }
        }
    }

    Row {
        objectName: "featuredBars"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: ZvTheme.featuredBarsSpacing

        Repeater {
            model: root.screen.featured.length

            Rectangle {
                required property int index

                width: index === pager.currentIndex ? 22 : 8
                height: 4
                radius: ZvTheme.radius3
                color: index === pager.currentIndex ? ZvTheme.textPrimary : Qt.alpha(ZvTheme.white, 64 / 255)

                Behavior on width {
                    NumberAnimation {
                        duration: ZvTheme.durationMedium
                    }
                }
            }
        }
    }
}
