import QtQuick
import QtQuick.Window
import Zelvo

// The home destination: the hero films, the live channels and the rails of the active account.
// Windows from 840 wide show the tablet home (a header with the date, the greeting, search and
// the account; the hero beside a live column; the rails); narrower ones the phone home (the hero
// under the bar, then the rails), and below 380 its compact form with only the live and popular
// rails. The layout follows the whole window's width, not the room beside the navigation rail.
Rectangle {
    id: root

    readonly property alias model: homeModel

    function resetToRoot() {
        if (loader.item)
            loader.item.contentY = 0;
    }

    objectName: "homeScreen"
    color: ZvTheme.canvas

    HomeViewModel {
        id: homeModel

        windowWidth: root.Window.width
        window: root.Window.window
    }

    FavoriteToggle {
        id: favoriteToggle
    }

    Loader {
        id: loader

        objectName: "homeLayout"
        anchors.fill: parent
        sourceComponent: homeModel.tablet ? tabletHome : phoneHome
    }

    Component {
        id: phoneHome

        Flickable {
            id: page

            objectName: "homePage"
            contentHeight: content.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: content

                width: page.width
                bottomPadding: ZvChromeInsets.bottom + ZvTheme.space12

                Item {
                    objectName: "heroArea"
                    width: content.width
                    height: homeModel.heroHeight(root.Window.height)

                    HeroCarousel {
                        objectName: "hero"
                        anchors.fill: parent
                        items: homeModel.heroItems
                        buttonsMade: homeModel.heroButtonsMade
                        pictureMade: homeModel.heroPictureMade
                        neighboursMade: homeModel.heroNeighboursMade
                        layout: homeModel.compact ? "compact" : "phone"
                        favorites: favoriteToggle
                        topBar: topBarComponent
                    }

                    HomeHeroSkeleton {
                        objectName: "heroSkeleton"
                        anchors.fill: parent
                        anchors.leftMargin: ZvTheme.space8
                        anchors.rightMargin: ZvTheme.space8
                        anchors.topMargin: ZvTheme.homeTopMargin
                        visible: homeModel.heroItems.length === 0 && homeModel.loading
                    }

                    Loader {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        active: homeModel.heroItems.length === 0
                        sourceComponent: topBarComponent
                    }
                }

                Item {
                    width: 1
                    height: homeModel.compact ? 18 : 8
                }

                HomeRails {
                    width: content.width
                    home: homeModel
                    compact: homeModel.compact
                    inset: homeModel.compact ? 16 : 20
                }
            }
        }
    }

    Component {
        id: topBarComponent

        HomeTopBar {
            compact: homeModel.compact
            home: homeModel
        }
    }

    Component {
        id: tabletHome

        Flickable {
            id: page

            objectName: "homePage"
            contentHeight: content.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            ZvAmbient {
                width: page.width
                height: 520
                color: ZvTheme.accent
                intensity: 0.08
                size: Qt.size(page.width * 0.5, 260)
                coreLeft: page.width * 0.25
                coreTop: 40
            }

            Column {
                id: content

                width: page.width
                topPadding: ZvTheme.space10
                bottomPadding: ZvChromeInsets.bottom + ZvTheme.space14

                Item {
                    objectName: "homeHeader"
                    width: content.width
                    height: Math.max(headerText.height, 44)

                    Column {
                        id: headerText

                        anchors.left: parent.left
                        anchors.leftMargin: ZvTheme.space14
                        anchors.right: headerEnd.left
                        anchors.rightMargin: ZvTheme.space4
                        anchors.verticalCenter: parent.verticalCenter

                        ZvLabel {
                            objectName: "homeDate"
                            width: parent.width
                            text: homeModel.dateText
                            style: ZvTheme.text.caption.withColor(ZvTheme.textSecondary)
                        }

                        ZvLabel {
                            objectName: "homeGreeting"
                            width: parent.width
                            text: homeModel.greeting
                            style: ZvTheme.text.headlineSmall
                        }
                    }

                    Row {
                        id: headerEnd

                        anchors.right: parent.right
                        anchors.rightMargin: ZvTheme.space13
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ZvTheme.space4

                        ZvSearchField {
                            objectName: "homeSearchField"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 340
                            readOnly: true
                            hint: L10n.searchChannelsMoviesSeries
                            onTap: ZelvoNav.openSearch()
                            onVoice: ZelvoNav.openSearch()
                        }

                        HomeAccountButton {
                            anchors.verticalCenter: parent.verticalCenter
                            home: homeModel
                            avatarSize: 32
                        }
                    }
                }

                Item {
                    width: 1
                    height: 18
                }

                Item {
                    objectName: "heroRow"
                    width: content.width
                    height: 360

                    Item {
                        id: heroSlot

                        anchors.left: parent.left
                        anchors.leftMargin: ZvTheme.space14
                        anchors.right: liveColumn.visible ? liveColumn.left : parent.right
                        anchors.rightMargin: liveColumn.visible ? ZvTheme.space10 : ZvTheme.space13
                        height: parent.height

                        ZvShadow {
                            anchors.fill: parent
                            radius: ZvTheme.radius14
                            offsetY: 18
                            blur: 40
                            color: Qt.alpha(ZvTheme.accent, 0.18)
                            opaqueShape: hero.opaque
                            visible: hero.visible
                        }

                        HeroCarousel {
                            id: hero

                            objectName: "hero"
                            anchors.fill: parent
                            items: homeModel.heroItems
                            buttonsMade: homeModel.heroButtonsMade
                        pictureMade: homeModel.heroPictureMade
                            neighboursMade: homeModel.heroNeighboursMade
                            layout: "tablet"
                            favorites: favoriteToggle
                            radius: ZvTheme.radius14
                        }

                        Rectangle {
                            anchors.fill: parent
                            radius: ZvTheme.radius14
                            color: "transparent"
                            border.width: 1
                            border.color: Qt.alpha(ZvTheme.white, 0.08)
                            visible: hero.visible
                        }

                        ZvSkeleton {
                            objectName: "heroSkeleton"
                            anchors.fill: parent
                            radius: ZvTheme.radius14
                            visible: homeModel.heroItems.length === 0
                        }
                    }

                    Column {
                        id: liveColumn

                        objectName: "liveColumn"
                        anchors.right: parent.right
                        anchors.rightMargin: ZvTheme.space13
                        width: 330
                        height: parent.height
                        spacing: ZvTheme.space5
                        visible: homeModel.liveColumn.count > 0

                        Item {
                            width: parent.width
                            height: 24

                            ZvLiveDot {
                                id: liveDot

                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                size: 8
                            }

                            ZvLabel {
                                anchors.left: liveDot.right
                                anchors.leftMargin: ZvTheme.space4
                                anchors.right: allChannels.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: L10n.liveNow
                                style: ZvTheme.text.title.withSize(16)
                            }

                            ZvPressable {
                                id: allChannels

                                objectName: "allChannels"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: allChannelsLabel.width
                                height: 24
                                pressedScale: 0.97
                                button: true
                                dimWhenDisabled: false
                                semanticLabel: L10n.allChannels
                                onTap: ZelvoRouter.go("/live")

                                ZvLabel {
                                    id: allChannelsLabel

                                    anchors.verticalCenter: parent.verticalCenter
                                    text: L10n.allChannels
                                    style: ZvTheme.text.caption.withWeight(Font.Bold).withColor(ZvTheme.accentLight)
                                    Accessible.ignored: true
                                }
                            }
                        }

                        Repeater {
                            model: homeModel.liveColumn

                            LiveSideCard {
                                required property homeTile tile

                                objectName: "liveSideCard"
                                width: liveColumn.width
                                height: (liveColumn.height - 24 - 3 * liveColumn.spacing) / 3
                                card: tile.liveCard
                            }
                        }
                    }
                }

                Item {
                    width: 1
                    height: 26
                }

                HomeRails {
                    width: content.width
                    home: homeModel
                    hideLive: true
                    wide: true
                    inset: 32
                }
            }
        }
    }
}
