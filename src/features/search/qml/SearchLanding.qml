import QtQuick
import Zelvo

// What search shows before a query: the recent searches, the popular titles to search for and
// four tiles that lead to the tabs. Picking a recent search or a title searches for it.
Flickable {
    id: root

    required property SearchViewModel screen
    readonly property real innerWidth: width - 40
    readonly property int tileColumns: innerWidth >= 600 ? 4 : 2

    objectName: "searchLanding"
    contentHeight: column.height + 26 + ZvChromeInsets.bottom + 24
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    Column {
        id: column

        x: 20
        y: 26
        width: root.innerWidth

        // Recent searches.
        Column {
            objectName: "recentSearches"
            width: parent.width
            visible: root.screen.recentSearches.length > 0
            bottomPadding: ZvTheme.space11

            Item {
                width: parent.width
                height: clearAll.height + 4

                ZvLabel {
                    anchors.left: parent.left
                    anchors.right: clearAll.left
                    anchors.verticalCenter: clearAll.verticalCenter
                    text: L10n.searchRecentSearches
                    style: ZvTheme.text.title.withSize(16)
                    elide: Text.ElideRight
                }

                ZvButton {
                    id: clearAll

                    objectName: "clearRecentSearches"
                    anchors.right: parent.right
                    label: L10n.clearAll
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Sm
                    onTap: root.screen.clearRecents()
                }
            }

            Repeater {
                model: root.screen.recentSearches

                ZvPressable {
                    id: recent

                    required property string modelData

                    objectName: "recent_" + modelData
                    width: column.width
                    height: 46
                    button: true
                    semanticLabel: modelData
                    onTap: root.screen.pick(modelData)

                    ZvIcon {
                        id: historyIcon

                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.history
                        size: 20
                        color: ZvTheme.textMuted
                    }

                    ZvContentText {
                        anchors.left: historyIcon.right
                        anchors.leftMargin: ZvTheme.space7
                        anchors.right: remove.left
                        anchors.rightMargin: ZvTheme.space7
                        anchors.verticalCenter: parent.verticalCenter
                        text: recent.modelData
                        style: ZvTheme.text.titleSmall.withSize(15)
                        maxLines: 1
                    }

                    ZvIconButton {
                        id: remove

                        objectName: "removeRecent_" + recent.modelData
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.close
                        variant: ZvIconButtonVariant.Plain
                        size: ZvIconButtonSize.Md
                        boxSize: 36
                        iconSize: 18
                        semanticLabel: L10n.clear
                        onTap: root.screen.removeRecent(recent.modelData)
                    }
                }
            }
        }

        // Popular right now.
        Column {
            objectName: "popularTitles"
            width: parent.width
            visible: root.screen.popular.length > 0
            spacing: ZvTheme.space6
            bottomPadding: ZvTheme.searchLandingBottomPadding

            Row {
                width: parent.width
                spacing: ZvTheme.space4

                ZvIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.trending
                    size: 20
                    color: ZvTheme.accent
                }

                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: L10n.popularRightNow
                    style: ZvTheme.text.title.withSize(16)
                }
            }

            Flow {
                width: parent.width
                spacing: ZvTheme.space4

                Repeater {
                    model: root.screen.popular

                    ZvPressable {
                        id: pill

                        required property string modelData
                        required property int index

                        objectName: "popular_" + index
                        width: Math.min(pillRow.implicitWidth + 30, column.width)
                        height: 36
                        pressedScale: 0.97
                        button: true
                        semanticLabel: modelData
                        onTap: root.screen.pick(modelData)

                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: ZvTheme.surfaceContainerLow
                            border.width: 1
                            border.color: ZvTheme.cardFill
                        }

                        Row {
                            id: pillRow

                            x: 15
                            width: parent.width - 30
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: ZvTheme.space3

                            ZvLabel {
                                id: rank

                                anchors.verticalCenter: parent.verticalCenter
                                text: String(pill.index + 1)
                                style: ZvTheme.typographyEn.numeric.withSize(11).withColor(ZvTheme.accentLight)
                            }

                            // One line in the name's own direction, cut short only when
                            // wider than the page.
                            ZvLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, column.width - 30 - rank.width - 6)
                                text: pill.modelData
                                style: ZvTheme.text.titleSmall.withSize(13)
                                readingDirection: ZvContentLayout.layout(text, LayoutMirroring.enabled, false, ZvContentLayout.Unset, true).readingDirection
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }

        // Browse.
        ZvLabel {
            width: parent.width
            text: L10n.browse
            style: ZvTheme.text.title.withSize(16)
        }

        Item {
            width: 1
            height: 12
        }

        Flow {
            objectName: "browseTiles"
            width: parent.width
            spacing: ZvTheme.space5

            Repeater {
                model: root.screen.browseTiles

                ZvPressable {
                    id: browseTile

                    required property var modelData

                    objectName: "browse_" + modelData.location.slice(1)
                    width: (column.width - (10 * root.tileColumns - 10)) / root.tileColumns
                    height: 84
                    pressedScale: 0.97
                    button: true
                    semanticLabel: modelData.label
                    onTap: root.screen.browse(modelData.location)

                    Rectangle {
                        id: tileBox

                        anchors.fill: parent
                        radius: ZvTheme.radius10
                        color: ZvTheme.surfaceContainerLow
                        clip: true

                        ZvImage {
                            anchors.fill: parent
                            radius: ZvTheme.radius10
                            source: browseTile.modelData.image
                            visible: source.length > 0
                        }

                        // The shade runs from the left edge in both directions.
                        Rectangle {
                            anchors.fill: parent
                            radius: ZvTheme.radius10
                            gradient: Gradient {
                                orientation: Gradient.Horizontal

                                GradientStop {
                                    position: 0
                                    color: Qt.alpha(ZvTheme.canvas, 0.9)
                                }

                                GradientStop {
                                    position: 1
                                    color: Qt.alpha(ZvTheme.canvas, 0.2)
                                }
                            }
                        }
                    }

                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: ZvTheme.space7
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ZvTheme.space5

                        ZvIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: browseTile.modelData.icon
                            size: 20
                            color: ZvTheme.textPrimary
                        }

                        ZvLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: browseTile.modelData.label
                            style: ZvTheme.text.titleSmall.withSize(14.5).withWeight(800)
                        }
                    }
                }
            }
        }
    }
}
