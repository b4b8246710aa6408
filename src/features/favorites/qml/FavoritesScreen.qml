import QtQuick
import Zelvo

// The favourites destination: the header with Edit or Done, the three tabs with their counts,
// then the shown tab: the channels with their current programmes, the movies or series as
// posters, the edit list (drag to reorder, minus to remove), or the empty state.
Rectangle {
    id: root

    readonly property alias model: screenModel
    // Lists of rows stay readable in wide windows.
    readonly property real listWidth: 880
    property alias tab: screenModel.tab
    property alias editing: screenModel.editing

    objectName: "favoritesScreen"
    color: ZvTheme.canvas

    FavoritesViewModel {
        id: screenModel
    }

    Column {
        id: top

        width: parent.width

        ScreenHeader {
            id: header

            width: parent.width
            title: L10n.favorites
            actions: [
                ZvButton {
                    objectName: "favoritesEdit"
                    visible: !screenModel.empty && !screenModel.editing
                    label: L10n.edit
                    icon: ZvIcons.edit
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Sm
                    onTap: screenModel.editing = true
                },
                ZvButton {
                    objectName: "favoritesDone"
                    visible: !screenModel.empty && screenModel.editing
                    label: L10n.done
                    icon: ZvIcons.check
                    variant: ZvButtonVariant.Primary
                    size: ZvButtonSize.Sm
                    onTap: screenModel.editing = false
                }
            ]
        }

        Item {
            width: 1
            height: 14
        }

        ZvTabs {
            objectName: "favoritesTabs"
            width: parent.width
            horizontalPadding: header.startInset
            labels: [L10n.channelsTab, L10n.movies, L10n.series]
            counts: screenModel.counts
            selected: screenModel.tab
            onChanged: index => screenModel.tab = index
        }
    }

    Loader {
        objectName: "favoritesBody"
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        sourceComponent: {
            if (screenModel.empty)
                return emptyBody;
            if (screenModel.editing)
                return editBody;
            return screenModel.tab === FavoritesViewModel.Channels ? channelBody : posterBody;
        }
    }

    Component {
        id: emptyBody

        Flickable {
            contentHeight: Math.max(height, emptyState.implicitHeight + 68)
            boundsBehavior: Flickable.StopAtBounds

            ZvStateView {
                id: emptyState

                objectName: "favoritesEmpty"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Math.max(34, (parent.height - implicitHeight) / 2)
                width: Math.min(parent.width - 68, 420)
                emblem: ZvStateEmblem {
                    icon: ZvIcons.heart
                    discColor: ZvTheme.fieldFill
                    iconColor: ZvTheme.accent
                }
                title: L10n.nothingSavedYet
                body: L10n.nothingSavedHint
                actions: [
                    ZvButton {
                        objectName: "browseLiveTv"
                        label: L10n.browseLiveTv
                        variant: ZvButtonVariant.Primary
                        size: ZvButtonSize.Md
                        onTap: screenModel.browseLiveTv()
                    }
                ]
            }
        }
    }

    Component {
        id: channelBody

        Item {
            ListView {
                objectName: "favoriteChannels"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, root.listWidth)
                height: parent.height
                model: screenModel.rows
                spacing: ZvTheme.space1
                topMargin: ZvTheme.space6
                bottomMargin: ZvChromeInsets.bottom + ZvTheme.space12
                boundsBehavior: Flickable.StopAtBounds
                delegate: ZvChannelRow {
                    required property favoriteRow row

                    objectName: "favoriteChannel_" + row.itemId
                    x: 8
                    width: ListView.view.width - 16
                    numberText: row.number
                    name: row.name
                    logo: row.image
                    subtitle: row.subtitle
                    subtitleEnd: row.subtitleEnd
                    progress: row.progress
                    favorite: true
                    favoriteAction: () => screenModel.unfavoriteChannel(row.itemId)
                    onTap: screenModel.open(row.itemId)
                }
            }
        }
    }

    Component {
        id: posterBody

        PosterGrid {
            objectName: "favoritePosters"
            extraHeight: 22
            model: screenModel.posters
            header: Item {
                width: 1
                height: 18
            }
            footer: Item {
                width: 1
                height: ZvChromeInsets.bottom + 24
            }
            delegate: PosterGridCell {
                id: cell

                required property string itemId
                required property string title
                required property string poster

                Column {
                    width: parent.width
                    spacing: ZvTheme.space4

                    ZvPoster {
                        objectName: "favoritePoster_" + cell.itemId
                        width: parent.width
                        source: cell.poster
                        semanticLabel: cell.title
                        trailing: ZvIcon {
                            icon: ZvIcons.heartFill
                            size: 18
                            color: ZvTheme.accent
                        }
                        onTap: screenModel.open(cell.itemId)
                    }

                    ZvContentText {
                        width: parent.width
                        text: cell.title
                        style: ZvTheme.text.titleSmall.withSize(13)
                        maxLines: 1
                    }
                }
            }
        }
    }

    Component {
        id: editBody

        Item {
            Column {
                x: (parent.width - width) / 2
                width: Math.min(parent.width, root.listWidth)
                height: parent.height

                Row {
                    objectName: "editHint"
                    x: 20
                    width: parent.width - 40
                    topPadding: ZvTheme.space7
                    bottomPadding: ZvTheme.space3
                    spacing: ZvTheme.space4

                    ZvIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.grip
                        size: 14
                        color: ZvTheme.textMuted
                    }

                    ZvLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 22
                        text: L10n.dragToReorderHint
                        style: ZvTheme.text.caption.withColor(ZvTheme.textMuted)
                        elide: Text.ElideRight
                    }
                }

                ListView {
                    id: editList

                    // The row being dragged, where it would land, and how far it has moved.
                    property int draggedIndex: -1
                    property int targetIndex: -1
                    // The row whose handle keeps the keyboard's focus when the rows come back.
                    property string focusedId
                    readonly property real pitch: 72

                    objectName: "favoriteEditList"
                    width: parent.width
                    height: parent.height - y
                    clip: true
                    model: screenModel.rows
                    topMargin: ZvTheme.space2
                    bottomMargin: ZvChromeInsets.bottom + ZvTheme.space12
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: draggedIndex < 0
                    delegate: FavoriteEditRow {
                        required property int index
                        required property favoriteRow row

                        x: 12
                        width: editList.width - 24
                        list: editList
                        rowIndex: index
                        face: row
                        channel: screenModel.tab === FavoritesViewModel.Channels
                        onMoved: (from, to) => screenModel.move(from, to)
                        onRemove: screenModel.remove(row.itemId)
                    }
                }
            }
        }
    }
}
