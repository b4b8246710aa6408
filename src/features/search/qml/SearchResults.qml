import QtQuick
import Zelvo

// The hits of a search as its type shows them: the top hits card, the channels with what is on,
// and the movies and series as a row of posters. Every hit remembers the query, then opens.
Flickable {
    id: root

    required property SearchViewModel screen

    objectName: "searchResults"
    contentHeight: column.height + 14 + ZvChromeInsets.bottom + 24
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    Column {
        id: column

        y: 14
        width: root.width

        // Top hits.
        Rectangle {
            objectName: "topHits"
            x: 12
            width: parent.width - 24
            height: hits.height + 12
            visible: root.screen.topHits.length > 0
            radius: ZvTheme.radius11
            color: ZvTheme.surfaceContainerLow
            border.width: 1
            border.color: ZvTheme.cardFill

            Column {
                id: hits

                y: 6
                width: parent.width

                Repeater {
                    model: root.screen.topHits

                    ZvPressable {
                        id: hit

                        required property var modelData

                        objectName: "topHit_" + modelData.kind
                        x: 10
                        width: hits.width - 20
                        height: 50
                        pressedScale: 0.985
                        button: true
                        semanticLabel: modelData.title
                        onTap: root.screen.openHit(modelData.kind, modelData.itemId)

                        Rectangle {
                            id: tile

                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32
                            height: 32
                            radius: ZvTheme.radius6
                            color: ZvTheme.cardFill

                            ZvIcon {
                                anchors.centerIn: parent
                                icon: hit.modelData.icon
                                size: 18
                                color: ZvTheme.textMuted
                            }
                        }

                        Column {
                            anchors.left: tile.right
                            anchors.leftMargin: ZvTheme.space6
                            anchors.right: arrow.left
                            anchors.rightMargin: ZvTheme.space6
                            anchors.verticalCenter: parent.verticalCenter

                            SearchHighlight {
                                width: parent.width
                                screen: root.screen
                                plain: hit.modelData.title
                                style: ZvTheme.text.titleSmall.withSize(14.5).withWeight(600)
                            }

                            ZvLabel {
                                width: parent.width
                                text: hit.modelData.subtitle
                                style: ZvTheme.text.caption.withColor(ZvTheme.textMuted)
                                elide: Text.ElideRight
                            }
                        }

                        ZvIcon {
                            id: arrow

                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            icon: ZvIcons.chevU
                            size: 18
                            color: ZvTheme.textMuted
                            rotation: LayoutMirroring.enabled ? 45 : -45
                        }
                    }
                }
            }
        }

        // Channels.
        Column {
            width: parent.width
            visible: root.screen.channels.length > 0

            Item {
                width: parent.width
                height: heading20.height + 30

                ZvLabel {
                    id: heading20

                    x: 20
                    y: 20
                    width: parent.width - 40
                    text: ZvTheme.text.overlineText(L10n.channelsHeading)
                    style: ZvTheme.text.overline.withColor(ZvTheme.textMuted)
                }
            }

            Repeater {
                model: root.screen.channels

                ZvPressable {
                    id: channel

                    required property var modelData

                    objectName: "channelHit_" + modelData.itemId
                    x: 20
                    width: column.width - 40
                    height: 54
                    pressedScale: 0.985
                    button: true
                    semanticLabel: modelData.name
                    onTap: root.screen.openHit("channel", modelData.itemId)

                    ZvChannelLogo {
                        id: logo

                        anchors.left: parent.left
                        anchors.top: parent.top
                        name: channel.modelData.name
                        logo: channel.modelData.logo
                        size: 44
                    }

                    Column {
                        anchors.left: logo.right
                        anchors.leftMargin: ZvTheme.space6
                        anchors.right: badge.left
                        anchors.rightMargin: ZvTheme.space6
                        anchors.verticalCenter: logo.verticalCenter
                        spacing: ZvTheme.space1

                        SearchHighlight {
                            width: parent.width
                            screen: root.screen
                            plain: channel.modelData.name
                            style: ZvTheme.text.titleSmall.withSize(14)
                        }

                        ZvContentText {
                            width: parent.width
                            visible: text.length > 0
                            text: channel.modelData.programme
                            style: ZvTheme.text.caption.withColor(ZvTheme.textMuted)
                            maxLines: 1
                        }
                    }

                    ZvLiveBadge {
                        id: badge

                        anchors.right: parent.right
                        anchors.verticalCenter: logo.verticalCenter
                    }
                }
            }
        }

        // Movies and series.
        Column {
            width: parent.width
            visible: root.screen.tiles.length > 0

            Item {
                width: parent.width
                height: heading22.height + 32

                ZvLabel {
                    id: heading22

                    x: 20
                    y: 22
                    width: parent.width - 40
                    text: ZvTheme.text.overlineText(L10n.moviesAndSeries)
                    style: ZvTheme.text.overline.withColor(ZvTheme.textMuted)
                }
            }

            ListView {
                objectName: "searchTiles"
                width: parent.width
                height: 186
                orientation: ListView.Horizontal
                spacing: ZvTheme.space5
                leftMargin: ZvTheme.space10
                rightMargin: ZvTheme.space10
                boundsBehavior: Flickable.StopAtBounds
                model: root.screen.tiles
                delegate: Column {
                    id: tile

                    required property var modelData

                    width: 104
                    spacing: ZvTheme.space3

                    ZvPoster {
                        objectName: "tileHit_" + tile.modelData.itemId
                        width: parent.width
                        source: tile.modelData.image
                        semanticLabel: tile.modelData.name
                        badges: [
                            ZvBadge {
                                label: ZvTheme.text.upperCaseOverlines ? ZvTheme.text.overlineText(tile.modelData.badge) : tile.modelData.badge
                                tone: ZvBadgeTone.hd
                            }
                        ]
                        onTap: root.screen.openHit(tile.modelData.kind, tile.modelData.itemId)
                    }

                    ZvContentText {
                        width: parent.width
                        text: tile.modelData.name
                        style: ZvTheme.text.titleSmall.withSize(12.5)
                        maxLines: 1
                    }
                }
            }
        }
    }
}
