import QtQuick
import Zelvo

// The media gallery: posters (picture only, titled in the interface's type set, locked, with
// progress; focused, hovered and pressed), thumbnails with their slots, a section header with its
// action over a rail, channel logos at 36, 42 and 48 (a picture, a missing picture showing the
// initials on white, no address showing the initials on the name's gradient), channel rows from a
// channel list model (playing, plain, locked with a missing logo, favourite without subtitle), a
// row with quality and progress, focused and pressed rows, and channel tiles. The pictures come
// from the loopback server that prepareMediaGallery starts. States are shown through the looks
// the controls use, each given its interaction. Rendered by the visual lane in English and
// Arabic: a narrow window shows the sections in one column, cut at its bottom, wider ones in two or
// three.
Rectangle {
    id: gallery

    // The loopback server's address, ending in "/".
    property string server
    property ChannelListModel channels

    readonly property bool arabic: ZvTheme.localeName.startsWith("ar")
    readonly property real margin: 20
    readonly property real sectionWidth: 370
    readonly property real sectionSpacing: 28
    // The sections in as many columns as the window takes, rounded to the nearest whole column, so
    // that a medium window shows two slightly smaller columns rather than one beside an empty
    // half; a narrow window shows one column, cut at the window's bottom as a phone's screen
    // would be.
    readonly property int columns: Math.max(1, Math.round((width - 2 * margin + sectionSpacing)
                                                          / (sectionWidth + sectionSpacing)))
    readonly property real layoutWidth: columns * sectionWidth + (columns - 1) * sectionSpacing
    readonly property zvInteraction rest: ZvButtonStyle.interaction(false, false, false, true)
    readonly property zvInteraction focused: ZvButtonStyle.interaction(false, false, true, true)
    readonly property zvInteraction hovered: ZvButtonStyle.interaction(false, true, false, true)
    readonly property zvInteraction pressed: ZvButtonStyle.interaction(true, true, false, true)

    function picture(path) {
        return server.length > 0 ? server + path : "";
    }

    // The logo table's cells after its header: per size, its caption and the three kinds.
    function logoCells() {
        const cells = [];
        for (const size of [36, 42, 48]) {
            cells.push({ caption: "\u2066" + size + "\u2069" });
            cells.push({ size: size, name: "Nova Sports 1", logo: picture("logo/1.png") });
            cells.push({ size: size, name: "Nova Sports News", logo: picture("logo/missing.png") });
            cells.push({ size: size, name: "Cinema Nights", logo: "" });
        }
        return cells;
    }

    objectName: "mediaGallery"
    color: ZvTheme.background

    component Caption: ZvLabel {
        style: ZvTheme.text.caption
        color: ZvTheme.textSecondary
    }

    component Heading: ZvLabel {
        width: gallery.sectionWidth
        style: ZvTheme.text.overline
        color: ZvTheme.textMuted
    }

    component Section: Column {
        property alias title: heading.text
        default property alias content: body.data

        width: gallery.sectionWidth
        spacing: 10

        Heading {
            id: heading
        }

        Column {
            id: body

            width: gallery.sectionWidth
            spacing: 12
        }
    }

    // A control over its caption.
    component Captioned: Column {
        property alias caption: captionLabel.text
        default property alias content: holder.data

        spacing: 6

        Item {
            id: holder

            width: childrenRect.width
            height: childrenRect.height
        }

        Caption {
            id: captionLabel

            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    // Shows a look as its pressable would: shrunk while pressed.
    component Pressed: Item {
        property zvInteraction interaction
        property real pressedScale: ZvTheme.buttonPressedScale
        default property alias look: holder.data

        width: holder.childrenRect.width
        height: holder.childrenRect.height

        Item {
            id: holder

            anchors.fill: parent
            scale: parent.interaction.pressed ? parent.pressedScale : 1
        }
    }

    component PosterCell: Captioned {
        property alias poster: look
        property alias interaction: look.interaction

        ZvPosterLook {
            id: look

            width: 84
            height: 126
            interaction: gallery.rest
        }
    }

    Item {
        id: page

        width: gallery.layoutWidth
        height: content.height
        x: (gallery.width - width * scale) / 2
        y: gallery.margin
        transformOrigin: Item.TopLeft
        scale: Math.min(1, (gallery.width - 2 * gallery.margin) / width)

        // The sections in columns, each in turn at the foot of the shortest column so far.
        Item {
            id: content

            readonly property var arrangement: {
                const tops = new Array(gallery.columns).fill(0);
                const places = [];
                for (let index = 0; index < children.length; ++index) {
                    let column = 0;
                    for (let next = 1; next < tops.length; ++next) {
                        if (tops[next] < tops[column] - 0.5)
                            column = next;
                    }
                    const start = column * (gallery.sectionWidth + gallery.sectionSpacing);
                    const x = LayoutMirroring.enabled ? width - start - gallery.sectionWidth : start;
                    places.push(Qt.point(x, tops[column]));
                    tops[column] += children[index].height + gallery.sectionSpacing;
                }
                return { places: places, height: Math.max(...tops) - gallery.sectionSpacing };
            }

            function place() {
                for (let index = 0; index < children.length; ++index) {
                    children[index].x = arrangement.places[index].x;
                    children[index].y = arrangement.places[index].y;
                }
            }

            width: parent.width
            height: arrangement.height
            onArrangementChanged: place()
            Component.onCompleted: place()

            Section {
                title: "\u2066Posters\u2069"

                Row {
                    spacing: 10

                    PosterCell {
                        caption: "\u2066picture\u2069"
                        poster.source: gallery.picture("poster/1.jpg")
                    }
                    PosterCell {
                        caption: "\u2066title\u2069"
                        poster.source: gallery.picture("poster/2.jpg")
                        poster.title: gallery.arabic ? "طريق العودة الطويل" : "The Long Road Home"
                        poster.titleSize: 11
                        poster.badges: [
                            ZvQualityBadge {
                                label: "4K"
                                dense: true
                            }
                        ]
                    }
                    PosterCell {
                        caption: "\u2066locked\u2069"
                        poster.source: gallery.picture("poster/3.jpg")
                        poster.title: gallery.arabic ? "ليل المدينة" : "City Night"
                        poster.titleSize: 11
                        poster.progress: 0.4
                        poster.locked: true
                    }
                    PosterCell {
                        caption: "\u2066progress\u2069"
                        poster.source: gallery.picture("poster/4.jpg")
                        poster.progress: 0.6
                        poster.trailing: [
                            ZvBadge {
                                label: "S2 · E5"
                                dense: true
                            }
                        ]
                    }
                }

                Row {
                    spacing: 10

                    PosterCell {
                        caption: "\u2066focus\u2069"
                        poster.source: gallery.picture("poster/2.jpg")
                        interaction: gallery.focused
                    }
                    PosterCell {
                        caption: "\u2066hover\u2069"
                        poster.source: gallery.picture("poster/3.jpg")
                        interaction: gallery.hovered
                    }
                    Captioned {
                        caption: "\u2066press\u2069"

                        Pressed {
                            interaction: gallery.pressed

                            ZvPosterLook {
                                width: 84
                                height: 126
                                source: gallery.picture("poster/4.jpg")
                                interaction: gallery.pressed
                            }
                        }
                    }
                    PosterCell {
                        caption: "\u2066no picture\u2069"
                        poster.title: gallery.arabic ? "بلا صورة" : "No Picture"
                        poster.titleSize: 11
                    }
                }
            }

            Section {
                title: "\u2066Thumbs, header and rail\u2069"

                Row {
                    spacing: 20

                    ZvThumb {
                        width: 175
                        source: gallery.picture("poster/2.jpg")
                        scrim: true
                        progress: 0.35
                        bottomEndText: "\u206642:10\u2069"
                        bottomStart: ZvLiveBadge {
                            dense: true
                        }
                        topEnd: ZvIconButton {
                            icon: ZvIcons.more
                            semanticLabel: "More"
                            variant: ZvIconButtonVariant.Scrim
                            size: ZvIconButtonSize.Md
                            boxSize: 30
                            iconSize: 16
                            onTap: {}
                        }
                    }

                    ZvThumb {
                        width: 175
                        source: gallery.picture("poster/4.jpg")
                        topStart: ZvBadge {
                            label: "S1 · E3"
                            dense: true
                        }
                        centre: ZvIcon {
                            icon: ZvIcons.play
                            size: 28
                        }
                    }
                }

                ZvSectionHeader {
                    width: gallery.sectionWidth
                    title: gallery.arabic ? "متابعة المشاهدة" : "Continue watching"
                    leading: Component {
                        ZvIcon {
                            icon: ZvIcons.history
                            size: 20
                            color: ZvTheme.accent
                        }
                    }
                    actionLabel: gallery.arabic ? "عرض الكل" : "See all"
                    onActionTap: {}
                }

                ZvRail {
                    width: gallery.sectionWidth
                    height: 96
                    gap: 10
                    model: 5
                    delegate: ZvPoster {
                        required property int index

                        width: 64
                        source: gallery.picture("poster/" + (index % 4 + 1) + ".jpg")
                    }
                }
            }

            Section {
                title: "\u2066Channel logos\u2069"

                Grid {
                    columns: 4
                    columnSpacing: 22
                    rowSpacing: 12
                    verticalItemAlignment: Grid.AlignVCenter
                    horizontalItemAlignment: Grid.AlignHCenter

                    Caption {
                        // The blank corner keeps its place: positioners skip items without a size.
                        width: 1
                        text: ""
                    }
                    Caption {
                        text: "\u2066picture\u2069"
                    }
                    Caption {
                        text: "\u2066404\u2069"
                    }
                    Caption {
                        text: "\u2066no address\u2069"
                    }

                    Repeater {
                        model: gallery.logoCells()

                        Loader {
                            required property var modelData

                            sourceComponent: modelData.caption !== undefined ? sizeCaption : logoCell
                        }
                    }
                }
            }

            Section {
                title: "\u2066Channel rows\u2069"

                ListView {
                    width: gallery.sectionWidth
                    height: count * 66
                    interactive: false
                    reuseItems: true
                    model: gallery.channels
                    delegate: ZvChannelRow {
                        required property var model

                        width: ListView.view.width
                        numberText: model.numberText
                        name: model.name
                        logo: model.logo
                        subtitle: model.subtitle
                        playing: model.playing
                        locked: model.locked
                        favorite: model.favorite
                        favoriteAction: () => {}
                        onTap: {}
                    }
                }

                ZvChannelRowLook {
                    width: gallery.sectionWidth
                    numberText: "27"
                    name: gallery.arabic ? "أفلام الليلة" : "Movies Tonight"
                    logo: gallery.picture("logo/3.png")
                    quality: "FHD"
                    subtitle: gallery.arabic ? "رحلة إلى الشمال" : "Journey North"
                    progress: 0.45
                    interaction: gallery.rest
                }

                Captioned {
                    caption: "\u2066focus · press\u2069"

                    Column {
                        spacing: 8

                        ZvChannelRowLook {
                            width: gallery.sectionWidth
                            numberText: "5"
                            name: "Docs World"
                            subtitle: gallery.arabic ? "المحيطات" : "Oceans"
                            interaction: gallery.focused
                        }

                        Pressed {
                            interaction: gallery.pressed
                            pressedScale: 0.985

                            ZvChannelRowLook {
                                width: gallery.sectionWidth
                                numberText: "6"
                                name: "Kids Zone"
                                subtitle: gallery.arabic ? "رسوم متحركة" : "Cartoons"
                                interaction: gallery.pressed
                            }
                        }
                    }
                }
            }

            Section {
                title: "\u2066Channel tiles\u2069"

                Row {
                    spacing: 12

                    Captioned {
                        caption: "\u2066rest\u2069"

                        ZvChannelTileLook {
                            width: 96
                            height: 112
                            name: "Nova Sports 1"
                            interaction: gallery.rest
                        }
                    }
                    Captioned {
                        caption: "\u2066focus\u2069"

                        ZvChannelTileLook {
                            width: 96
                            height: 112
                            name: gallery.arabic ? "قناة الأخبار" : "News One"
                            interaction: gallery.focused
                        }
                    }
                    Captioned {
                        caption: "\u2066hover\u2069"

                        ZvChannelTileLook {
                            width: 96
                            height: 112
                            name: "Cinema Nights International"
                            interaction: gallery.hovered
                        }
                    }
                }
            }
        }
    }

    Component {
        id: sizeCaption

        Caption {
            text: parent ? parent.modelData.caption : ""
        }
    }

    Component {
        id: logoCell

        ZvChannelLogo {
            size: parent ? parent.modelData.size : 36
            name: parent ? parent.modelData.name : ""
            logo: parent ? parent.modelData.logo : ""
        }
    }
}
