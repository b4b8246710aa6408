import QtQuick
import Zelvo

// The navigation controls for review: the top bar with two icon actions; the floating bottom bar
// over artwork, compact and regular, with a selected destination and with none (-1); the looks of
// a bar button and a rail button in each state (hover, keyboard focus, press, disabled); and the
// rail with its trailing settings button, at the start side as the shell stands it. Wide windows
// give the rail the page's height; narrower ones set it beside the button looks below the bars,
// with the first three destinations where all six would not fit, and leave out the regular bar
// without selection. Like every screen it mirrors in
// Arabic; the captions stay English.
Rectangle {
    id: gallery

    readonly property bool wide: ZvTheme.windowSizeOf(width) === ZvWindowSize.Expanded
    readonly property real margin: wide ? 24 : 16
    readonly property var destinations: [ZvNav.item(ZvIcons.home, L10n.home), ZvNav.item(ZvIcons.live, L10n.liveTv), ZvNav.item(ZvIcons.epg, L10n.guide), ZvNav.item(ZvIcons.film, L10n.movies), ZvNav.item(ZvIcons.series, L10n.series), ZvNav.item(ZvIcons.heart, L10n.favorites)]
    readonly property var phoneDestinations: [ZvNav.item(ZvIcons.home, L10n.home), ZvNav.item(ZvIcons.live, L10n.liveTv), ZvNav.item(ZvIcons.film, L10n.movies), ZvNav.item(ZvIcons.series, L10n.series), ZvNav.item(ZvIcons.heart, L10n.favorites), ZvNav.item(ZvIcons.user, L10n.profile)]

    objectName: "navigationGallery"
    color: ZvTheme.background

    component Heading: ZvLabel {
        width: parent ? parent.width : implicitWidth
        style: ZvTheme.text.overline.withColor(ZvTheme.accent)
    }

    component Caption: ZvLabel {
        style: ZvTheme.typographyEn.caption.withSize(10).withColor(ZvTheme.textMuted)
    }

    // A look with its caption under it.
    component Specimen: Column {
        id: specimen

        required property string caption
        default property alias look: holder.data

        // Clear of a focus ring.
        spacing: 8

        Item {
            id: holder

            anchors.horizontalCenter: parent.horizontalCenter
            width: childrenRect.width
            height: childrenRect.height
        }

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: specimen.caption
        }
    }

    // A bottom bar floating over artwork at the margins the shell gives it, with its caption.
    component FloatingBar: Column {
        id: floating

        required property string caption
        property bool compact
        property int selectedIndex: -1

        // At the start side of the column (its right in Arabic).
        anchors.left: parent ? parent.left : undefined
        spacing: 4

        Item {
            width: floating.width
            height: bar.height + 2 * 10

            Rectangle {
                id: artwork

                anchors.fill: parent
                radius: 16
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop {
                        position: 0
                        color: "#5C2A12"
                    }

                    GradientStop {
                        position: 0.5
                        color: "#3A1C5C"
                    }

                    GradientStop {
                        position: 1
                        color: "#0E3B4F"
                    }
                }
            }

            ZvBottomNav {
                id: bar

                x: 10
                y: 10
                width: parent.width - 2 * 10
                compact: floating.compact
                selectedIndex: floating.selectedIndex
                items: gallery.phoneDestinations
                backdrop: artwork
                onSelected: index => floating.selectedIndex = index
            }
        }

        Caption {
            width: floating.width
            text: floating.caption
        }
    }

    // The rail as the shell stands it, live.
    component Rail: ZvNavRail {
        id: rail

        // All six destinations where they fit above the trailing one, else the first three.
        readonly property bool roomy: height >= 640

        items: roomy ? gallery.destinations : gallery.destinations.slice(0, 3)
        trailing: [ZvNav.item(ZvIcons.settings, L10n.settings)]
        selectedIndex: 1
        logo: ZvLogoMark {
            size: 34
            period: 6000
        }
        onSelected: index => rail.selectedIndex = index
    }

    component BarStates: Column {
        spacing: 8

        Heading {
            text: "BAR BUTTON"
        }

        Flow {
            width: parent.width
            spacing: 0

            Specimen {
                caption: "hover"

                ZvBottomNavFace {
                    width: 64
                    label: L10n.movies
                    icon: ZvIcons.film
                    hovered: true
                }
            }

            Specimen {
                caption: "focus"

                ZvBottomNavFace {
                    width: 64
                    label: L10n.liveTv
                    icon: ZvIcons.live
                    selected: true
                    focused: true
                }
            }

            Specimen {
                caption: "press"

                ZvBottomNavFace {
                    width: 64
                    label: L10n.series
                    icon: ZvIcons.series
                    scale: ZvTheme.iconButtonPressedScale
                }
            }

            Specimen {
                caption: "disabled"

                ZvBottomNavFace {
                    width: 64
                    label: L10n.favorites
                    icon: ZvIcons.heart
                    opacity: ZvTheme.disabledOpacity
                }
            }
        }
    }

    component RailStates: Column {
        spacing: 8

        Heading {
            text: "RAIL BUTTON"
        }

        Flow {
            width: parent.width
            spacing: 10

            Specimen {
                caption: "hover"

                ZvRailFace {
                    label: L10n.movies
                    icon: ZvIcons.film
                    hovered: true
                }
            }

            Specimen {
                caption: "focus"

                ZvRailFace {
                    label: L10n.guide
                    icon: ZvIcons.epg
                    focused: true
                }
            }

            Specimen {
                caption: "focus selected"

                ZvRailFace {
                    label: L10n.liveTv
                    icon: ZvIcons.live
                    selected: true
                    focused: true
                }
            }

            Specimen {
                caption: "press"

                ZvRailFace {
                    label: L10n.series
                    icon: ZvIcons.series
                    scale: ZvTheme.iconButtonPressedScale
                }
            }

            Specimen {
                caption: "disabled"

                ZvRailFace {
                    label: L10n.favorites
                    icon: ZvIcons.heart
                    opacity: ZvTheme.disabledOpacity
                }
            }
        }
    }

    Rail {
        id: sideRail

        anchors.left: parent.left
        height: parent.height
        visible: gallery.wide
    }

    Item {
        id: page

        anchors.left: gallery.wide ? sideRail.right : parent.left
        anchors.right: parent.right
        height: parent.height

        Column {
            id: top

            width: parent.width
            spacing: 10

            ZvTopBar {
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

            Flow {
                x: gallery.margin
                width: parent.width - 2 * gallery.margin
                spacing: gallery.margin

                Column {
                    id: bars

                    width: gallery.wide ? 400 : parent.width
                    spacing: 10

                    Heading {
                        text: "BOTTOM BAR"
                    }

                    FloatingBar {
                        width: Math.min(bars.width, 360)
                        compact: true
                        selectedIndex: 1
                        caption: "compact, selected"
                    }

                    FloatingBar {
                        width: Math.min(bars.width, 360)
                        compact: true
                        caption: "compact, selectedIndex -1"
                    }

                    FloatingBar {
                        width: Math.min(bars.width, 576)
                        compact: false
                        selectedIndex: 4
                        caption: "regular, selected"
                    }

                    FloatingBar {
                        visible: gallery.wide
                        width: Math.min(bars.width, 576)
                        compact: false
                        caption: "regular, selectedIndex -1"
                    }
                }

                Column {
                    visible: gallery.wide
                    width: gallery.wide ? parent.width - bars.width - parent.spacing : 0
                    spacing: 24

                    BarStates {
                        width: parent.width
                    }

                    RailStates {
                        width: parent.width
                    }
                }
            }
        }

        // Below the bars in narrower windows: the rail at the start side beside the looks.
        Item {
            visible: !gallery.wide
            y: top.height + 16
            width: parent.width
            height: parent.height - y

            Rail {
                id: lowerRail

                anchors.left: parent.left
                height: parent.height
            }

            Column {
                x: gallery.LayoutMirroring.enabled ? gallery.margin : lowerRail.width + gallery.margin
                y: 8
                width: parent.width - lowerRail.width - 2 * gallery.margin
                spacing: 16

                BarStates {
                    width: parent.width
                }

                RailStates {
                    width: parent.width
                }
            }
        }
    }
}
