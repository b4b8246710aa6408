import QtQuick
import Zelvo

// The details of one guide programme: its artwork, its channel and time, its title and text,
// whether it is on now and how much of it is left, Watch (which plays the channel live; not for a
// programme still to come) and the channel's favourite toggle. Two layouts: the `panel` of wide
// windows, with a close button that asks for `closed`, and the sheet of narrow ones. It follows the
// shared clock while it stays open.
//
//   ProgrammeDetails { width: parent.width; panel: true; programme: guide.selection; onClosed: ... }
Item {
    id: root

    // The programme with its channel.
    property guideProgramme programme
    property bool panel: true
    readonly property programmeDetailsFace face: details.face

    signal closed

    implicitHeight: layout.implicitHeight

    ProgrammeDetailsModel {
        id: details

        objectName: "programmeDetailsModel"
        programme: root.programme
    }

    component Artwork: LiveArtwork {
        anchors.fill: parent
        source: root.face.artwork
        channelName: root.face.channelName
    }

    component WatchButton: ZvButton {
        objectName: "detailsWatch"
        variant: ZvButtonVariant.Primary
        size: ZvButtonSize.Sm
        icon: ZvIcons.play
        label: root.panel ? L10n.watch : L10n.watchNow
        enabled: root.face.watchEnabled
        onTap: details.watch()
    }

    component FavoriteButton: ZvIconButton {
        objectName: "detailsFavorite"
        variant: ZvIconButtonVariant.Tonal
        size: ZvIconButtonSize.Md
        boxSize: root.panel ? 38 : 44
        iconSize: 18
        icon: details.favorite ? ZvIcons.heartFill : ZvIcons.heart
        iconColor: details.favorite ? ZvTheme.accent : undefined
        semanticLabel: details.favorite ? L10n.removeFromFavorites : L10n.addToFavorites
        onTap: details.toggleFavorite()
    }

    // One layout at a time, so that its controls are the only ones by their names.
    Loader {
        id: layout

        width: parent.width
        sourceComponent: root.panel ? panelLayout : sheetLayout
    }

    Component {
        id: panelLayout

        Column {
            objectName: "detailsPanelLayout"
            width: parent.width
            spacing: ZvTheme.space6

            ZvThumb {
                objectName: "detailsThumb"
                width: parent.width
                radius: ZvTheme.radius9
                scrim: true
                progress: root.face.onAir ? root.face.fraction : undefined
                semanticLabel: root.face.title
                image: Artwork {
                    radius: ZvTheme.radius9
                }
                topStart: ZvBadge {
                    objectName: "detailsOnNow"
                    visible: root.face.onAir
                    label: L10n.onNow
                    tone: ZvBadgeTone.live
                }
                topEnd: ZvIconButton {
                    objectName: "detailsClose"
                    variant: ZvIconButtonVariant.Glass
                    size: ZvIconButtonSize.Md
                    boxSize: 32
                    iconSize: 18
                    icon: ZvIcons.close
                    semanticLabel: L10n.dismiss
                    onTap: root.closed()
                }
            }

            Column {
                width: parent.width

                ZvContentText {
                    objectName: "detailsLine"
                    width: parent.width
                    text: root.face.panelLine
                    style: ZvTheme.text.caption.withColor(ZvTheme.info)
                    maxLines: 2
                }

                ZvContentText {
                    objectName: "detailsTitle"
                    width: parent.width
                    text: root.face.title
                    style: ZvTheme.text.title.withSize(17)
                    maxLines: 4
                    Accessible.role: Accessible.Heading
                }

                Item {
                    width: parent.width
                    height: 4
                    visible: description.visible
                }

                ZvContentText {
                    id: description

                    objectName: "detailsDescription"
                    width: parent.width
                    visible: root.face.description.length > 0
                    text: root.face.description
                    style: ZvTheme.text.body.withSize(13).withColor(ZvTheme.textSecondary)
                    maxLines: 6
                    alignToContent: true
                }
            }

            Row {
                width: parent.width
                spacing: ZvTheme.space4

                WatchButton {
                    width: parent.width - panelFavorite.width - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                }

                FavoriteButton {
                    id: panelFavorite

                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    // Inside 12 at the sides and 8 at the bottom.
    Component {
        id: sheetLayout

        Item {
            implicitHeight: sheetColumn.implicitHeight + 8

            Column {
                id: sheetColumn

                objectName: "detailsSheetLayout"
                x: 12
                width: parent.width - 24
                spacing: ZvTheme.space6

                Row {
                    width: parent.width
                    spacing: ZvTheme.space6

                    ZvThumb {
                        id: sheetThumb

                        objectName: "detailsSheetThumb"
                        width: 112
                        radius: ZvTheme.radius7
                        semanticLabel: root.face.title
                        image: Artwork {
                            radius: ZvTheme.radius7
                        }
                        topStart: ZvLiveBadge {
                            objectName: "detailsLive"
                            visible: root.face.onAir
                        }
                    }

                    Column {
                        width: parent.width - sheetThumb.width - parent.spacing
                        spacing: ZvTheme.space2

                        ZvContentText {
                            objectName: "detailsSheetLine"
                            width: parent.width
                            text: root.face.sheetLine
                            style: ZvTheme.text.caption.withColor(ZvTheme.info)
                            maxLines: 2
                        }

                        ZvContentText {
                            objectName: "detailsSheetTitle"
                            width: parent.width
                            text: root.face.title
                            style: ZvTheme.text.titleSmall
                            maxLines: 4
                            Accessible.role: Accessible.Heading
                        }

                        ZvContentText {
                            objectName: "detailsSheetText"
                            width: parent.width
                            visible: text.length > 0
                            text: root.face.sheetText
                            style: ZvTheme.text.caption.withColor(ZvTheme.textSecondary)
                            maxLines: 4
                        }
                    }
                }

                ZvProgressBar {
                    objectName: "detailsSheetProgress"
                    width: parent.width
                    visible: root.face.onAir
                    value: root.face.onAir ? root.face.fraction : 0
                }

                Row {
                    width: parent.width
                    spacing: ZvTheme.space5

                    WatchButton {
                        width: parent.width - sheetFavorite.width - parent.spacing
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    FavoriteButton {
                        id: sheetFavorite

                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }
}
