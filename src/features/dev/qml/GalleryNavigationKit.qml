import QtQuick
import Zelvo

// Kit C7: the bottom bar over artwork at both sizes, the rail beside a top bar sample and a note,
// and the top bar over artwork. The three navigation samples keep separate selections.
Column {
    id: root

    required property GalleryViewModel gallery
    readonly property var barItems: [ZvNav.item(ZvIcons.home, L10n.home), ZvNav.item(ZvIcons.live, L10n.liveTv), ZvNav.item(ZvIcons.film, L10n.movies), ZvNav.item(ZvIcons.series, L10n.series), ZvNav.item(ZvIcons.heart, L10n.favorites), ZvNav.item(ZvIcons.user, L10n.profile)]

    spacing: ZvTheme.space9

    // A panel of artwork cut to rounded corners, with a bottom bar floating over it.
    component BarOverArtwork: Item {
        id: panel

        property bool compact
        property int selectedIndex
        property real barBottom
        signal chosen(int index)

        ZvImage {
            id: artwork

            anchors.fill: parent
            source: "assets/demo/b-signal.jpg"
        }

        ZvRoundedClip {
            id: clipped

            anchors.fill: parent
            source: artwork
            radius: ZvTheme.radius12
        }

        ZvBottomNav {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: ZvTheme.space4
            anchors.rightMargin: ZvTheme.space4
            anchors.bottom: parent.bottom
            anchors.bottomMargin: panel.barBottom
            compact: panel.compact
            items: root.barItems
            selectedIndex: panel.selectedIndex
            backdrop: artwork
            onSelected: index => panel.chosen(index)
        }
    }

    BarOverArtwork {
        objectName: "fullBar"
        width: parent.width
        height: 100
        compact: false
        barBottom: 12
        selectedIndex: root.gallery.barIndex
        onChosen: index => root.gallery.barIndex = index
    }

    GalleryLab {
        label: "Small phone (<380 dp)"
    }

    Item {
        width: parent.width
        height: 90

        BarOverArtwork {
            objectName: "smallBar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(340, parent.width)
            height: 90
            compact: true
            barBottom: 10
            selectedIndex: root.gallery.smallBarIndex
            onChosen: index => root.gallery.smallBarIndex = index
        }
    }

    GalleryLab {
        label: "Rail (≥600 dp) & top bar"
    }

    Row {
        width: parent.width
        spacing: ZvTheme.space7

        Item {
            id: railHolder

            width: rail.width
            height: 420

            ZvNavRail {
                id: rail

                objectName: "sampleRail"
                height: parent.height
                items: [ZvNav.item(ZvIcons.home, L10n.home), ZvNav.item(ZvIcons.live, L10n.liveTv), ZvNav.item(ZvIcons.epg, L10n.guide)]
                trailing: [ZvNav.item(ZvIcons.settings, L10n.settings)]
                selectedIndex: root.gallery.railIndex
                logo: ZvLogoMark {
                    size: 34
                }
                onSelected: index => root.gallery.railIndex = index
            }

            ZvRoundedClip {
                id: railClip

                anchors.fill: rail
                source: rail
                radius: ZvTheme.radius11
            }
        }

        Column {
            width: parent.width - railHolder.width - parent.spacing
            spacing: ZvTheme.space5

            Rectangle {
                width: parent.width
                height: 56
                radius: ZvTheme.radius10
                color: ZvTheme.surfaceContainerLow

                ZvLogoMark {
                    id: mark

                    anchors.left: parent.left
                    anchors.leftMargin: ZvTheme.space7
                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                    animate: true
                    period: 6000
                }

                Item {
                    id: actionRoom

                    anchors.left: mark.right
                    anchors.right: parent.right
                    anchors.rightMargin: ZvTheme.space3
                    height: parent.height

                    Row {
                        id: barActions

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        scale: ZvNav.scaleDownToFit(implicitWidth, actionRoom.width)
                        transformOrigin: LayoutMirroring.enabled ? Item.Left : Item.Right

                        Repeater {
                            model: [{
                                    "icon": ZvIcons.search,
                                    "label": "Search"
                                }, {
                                    "icon": ZvIcons.cast,
                                    "label": "Cast"
                                }, {
                                    "icon": ZvIcons.bell,
                                    "label": "Notifications"
                                }]

                            ZvIconButton {
                                required property var modelData

                                icon: modelData.icon
                                semanticLabel: modelData.label
                                variant: ZvIconButtonVariant.Plain
                                size: ZvIconButtonSize.Md
                                boxSize: 40
                                onTap: {}
                            }
                        }
                    }
                }
            }

            ZvLabel {
                width: parent.width
                text: "Top bar sits on a scrim over artwork. Active destination: ember pill + orbit dot. The rail replaces the bottom bar from 600 dp."
                style: ZvTheme.text.caption
                readingDirection: Qt.LeftToRight
                wrapMode: Text.Wrap
            }
        }
    }

    GalleryLab {
        label: "Top bar over artwork"
    }

    Item {
        width: parent.width
        height: 120

        ZvImage {
            id: neon

            anchors.fill: parent
            source: "assets/demo/b-neon.jpg"
        }

        ZvRoundedClip {
            id: neonClip

            anchors.fill: parent
            source: neon
            radius: ZvTheme.radius10
        }

        ZvTopBar {
            anchors.top: parent.top
            width: parent.width
            actions: [
                ZvIconButton {
                    icon: ZvIcons.search
                    semanticLabel: "Search"
                    variant: ZvIconButtonVariant.Plain
                    size: ZvIconButtonSize.Md
                    onTap: {}
                },
                ZvIconButton {
                    icon: ZvIcons.bell
                    semanticLabel: "Notifications"
                    variant: ZvIconButtonVariant.Plain
                    size: ZvIconButtonSize.Md
                    onTap: {}
                }
            ]
        }
    }
}
