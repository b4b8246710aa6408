import QtQuick
import Zelvo

// The button gallery: every text-button variant in its three sizes at rest, with keyboard focus,
// pressed and disabled; the icon-button variants in their sizes, their states, a compact box and
// the play glyph; and the glass variants over an artwork-like picture. The states are shown
// through the looks the buttons use, each given its interaction (pressed looks shrunk, disabled
// ones dimmed, as the pressable shows them). Rendered by the visual lane in English and Arabic;
// the page is scaled down to fit small windows whole.
Rectangle {
    id: gallery

    readonly property bool arabic: ZvTheme.localeName.startsWith("ar")
    readonly property real margin: 20
    // Laid out at least this wide, then scaled to the window.
    readonly property real layoutWidth: Math.max(width - 2 * margin, 660)
    readonly property var states: [
        { caption: "Rest", interaction: ZvButtonStyle.interaction(false, false, false, true) },
        { caption: "Focus", interaction: ZvButtonStyle.interaction(false, false, true, true) },
        { caption: "Press", interaction: ZvButtonStyle.interaction(true, true, false, true) },
        { caption: "Disabled", interaction: ZvButtonStyle.interaction(false, false, false, false) }
    ]
    readonly property var variants: [
        { caption: "primary", value: ZvButtonVariant.Primary },
        { caption: "light", value: ZvButtonVariant.Light },
        { caption: "tonal", value: ZvButtonVariant.Tonal },
        { caption: "ghost", value: ZvButtonVariant.Ghost },
        { caption: "danger", value: ZvButtonVariant.Danger },
        { caption: "destructive", value: ZvButtonVariant.Destructive }
    ]
    readonly property var iconVariants: [
        { caption: "plain", value: ZvIconButtonVariant.Plain },
        { caption: "tonal", value: ZvIconButtonVariant.Tonal },
        { caption: "accent", value: ZvIconButtonVariant.Accent },
        { caption: "scrim", value: ZvIconButtonVariant.Scrim },
        { caption: "soft", value: ZvIconButtonVariant.Soft }
    ]

    // The cells of a table with a header row: a blank corner, the column captions, then per row
    // its caption and one cell for each column.
    function table(columns, rows, cell) {
        const cells = [{ kind: "caption", text: "" }];
        for (const column of columns)
            cells.push({ kind: "caption", text: column.caption });
        for (const row of rows) {
            cells.push({ kind: "caption", text: row.caption });
            for (const column of columns)
                cells.push(cell(row, column));
        }
        return cells;
    }

    function buttonTable(size, icon) {
        return table(states, variants, (variant, state) => ({
            kind: "button", variant: variant.value, size: size, icon: icon,
            interaction: state.interaction
        }));
    }

    objectName: "buttonGallery"
    color: ZvTheme.background

    component Caption: ZvLabel {
        style: ZvTheme.text.caption
        color: ZvTheme.textSecondary
    }

    component Heading: ZvLabel {
        style: ZvTheme.text.overline
        color: ZvTheme.textMuted
    }

    // Shows a look as the pressable would: shrunk while pressed, dimmed while disabled.
    component Pressed: Item {
        property zvInteraction interaction
        default property alias look: holder.data

        implicitWidth: holder.childrenRect.width
        implicitHeight: holder.childrenRect.height

        Item {
            id: holder

            anchors.fill: parent
            scale: parent.interaction.pressed ? ZvTheme.buttonPressedScale : 1
            opacity: parent.interaction.enabled ? 1 : ZvTheme.disabledOpacity
        }
    }

    component ButtonCell: Pressed {
        id: buttonCell

        property var cell

        interaction: cell.interaction

        ZvButtonLook {
            variant: buttonCell.cell.variant
            size: buttonCell.cell.size
            icon: buttonCell.cell.icon
            label: gallery.arabic ? "شاهد" : "Watch"
            interaction: buttonCell.cell.interaction
            width: implicitWidth
            height: implicitHeight
        }
    }

    component IconCell: Pressed {
        id: iconCell

        property var cell

        interaction: cell.interaction

        ZvIconButtonLook {
            variant: iconCell.cell.variant
            size: iconCell.cell.size
            icon: iconCell.cell.icon
            boxSize: iconCell.cell.boxSize
            interaction: iconCell.cell.interaction
            width: implicitWidth
            height: implicitHeight
        }
    }

    // A titled table of looks; room around each for its focus ring.
    component Table: Column {
        id: tableBlock

        property alias title: heading.text
        property alias cells: repeater.model
        property int columns: 5

        spacing: 8

        Heading {
            id: heading

            width: grid.width
        }

        Grid {
            id: grid

            columns: tableBlock.columns
            columnSpacing: 14
            rowSpacing: 12
            verticalItemAlignment: Grid.AlignVCenter
            horizontalItemAlignment: Grid.AlignHCenter

            Repeater {
                id: repeater

                Loader {
                    required property var modelData

                    sourceComponent: modelData.kind === "caption" ? captionCell
                                   : modelData.kind === "button" ? buttonCell : iconCell
                    onLoaded: item.cell = modelData
                }
            }
        }
    }

    Component {
        id: captionCell

        Caption {
            property var cell

            // The blank corner keeps its place: positioners skip items without a size.
            width: Math.max(1, implicitWidth)
            text: cell ? cell.text : ""
        }
    }

    Component {
        id: buttonCell

        ButtonCell {}
    }

    Component {
        id: iconCell

        IconCell {}
    }

    Item {
        id: page

        width: gallery.layoutWidth
        height: content.height
        x: (gallery.width - width * scale) / 2
        y: gallery.margin
        transformOrigin: Item.TopLeft
        scale: Math.min(1, (gallery.width - 2 * gallery.margin) / width,
                        (gallery.height - 2 * gallery.margin) / Math.max(1, height))

        Flow {
            id: content

            width: parent.width
            spacing: 28

            Table {
                title: "sm"
                cells: gallery.buttonTable(ZvButtonSize.Sm, -1)
            }

            Table {
                title: "md"
                cells: gallery.buttonTable(ZvButtonSize.Md, -1)
            }

            Table {
                title: "lg · leading icon"
                cells: gallery.buttonTable(ZvButtonSize.Lg, ZvIcons.play)
            }

            Table {
                title: "Icon buttons"
                columns: 4
                cells: gallery.table([{ caption: "md" }, { caption: "lg" }, { caption: "xl" }],
                                     gallery.iconVariants, (variant, size) => ({
                    kind: "icon", variant: variant.value, icon: ZvIcons.play,
                    size: size.caption === "md" ? ZvIconButtonSize.Md
                        : size.caption === "lg" ? ZvIconButtonSize.Lg : ZvIconButtonSize.Xl,
                    interaction: gallery.states[0].interaction
                }))
            }

            Table {
                title: "Icon button states"
                cells: gallery.table(gallery.states, [
                    { caption: "tonal md", variant: ZvIconButtonVariant.Tonal, icon: ZvIcons.heart },
                    { caption: "accent md", variant: ZvIconButtonVariant.Accent, icon: ZvIcons.play },
                    { caption: "plain box 36", variant: ZvIconButtonVariant.Plain, icon: ZvIcons.search, boxSize: 36 }
                ], (row, state) => ({
                    kind: "icon", variant: row.variant, icon: row.icon, size: ZvIconButtonSize.Md,
                    boxSize: row.boxSize, interaction: state.interaction
                }))
            }

            Column {
                spacing: 8

                Heading {
                    width: glassPanel.width
                    text: "Glass"
                }

                Item {
                    id: glassPanel

                    width: glassRow.width + 48
                    height: 112

                    Rectangle {
                        id: artwork

                        anchors.fill: parent
                        radius: 20
                        gradient: Gradient {
                            orientation: Gradient.Horizontal

                            GradientStop {
                                position: 0
                                color: "#3B1F6B"
                            }
                            GradientStop {
                                position: 0.45
                                color: "#C2410C"
                            }
                            GradientStop {
                                position: 1
                                color: "#0E7490"
                            }
                        }

                        Repeater {
                            model: 7

                            Rectangle {
                                required property int index

                                x: artwork.width * (0.04 + index * 0.14)
                                y: index % 2 === 0 ? 10 : 58
                                width: 44
                                height: 44
                                radius: 22
                                color: index % 2 === 0 ? "#F5F1EB" : "#08080B"
                                opacity: 0.6
                            }
                        }
                    }

                    Row {
                        id: glassRow

                        anchors.centerIn: parent
                        spacing: 16

                        Repeater {
                            model: gallery.states.slice(0, 3)

                            Pressed {
                                required property var modelData

                                anchors.verticalCenter: parent.verticalCenter
                                interaction: modelData.interaction

                                ZvButtonLook {
                                    variant: ZvButtonVariant.Glass
                                    size: ZvButtonSize.Md
                                    label: gallery.arabic ? "المزيد" : "More"
                                    icon: ZvIcons.info
                                    interaction: parent.parent.interaction
                                    backdrop: artwork
                                    width: implicitWidth
                                    height: implicitHeight
                                }
                            }
                        }

                        ZvIconButtonLook {
                            anchors.verticalCenter: parent.verticalCenter
                            variant: ZvIconButtonVariant.Glass
                            size: ZvIconButtonSize.Lg
                            icon: ZvIcons.play
                            interaction: gallery.states[0].interaction
                            backdrop: artwork
                            width: implicitWidth
                            height: implicitHeight
                        }

                        ZvIconButtonLook {
                            anchors.verticalCenter: parent.verticalCenter
                            variant: ZvIconButtonVariant.Glass
                            size: ZvIconButtonSize.Md
                            circular: true
                            icon: ZvIcons.heart
                            interaction: gallery.states[1].interaction
                            backdrop: artwork
                            width: implicitWidth
                            height: implicitHeight
                        }
                    }
                }
            }
        }
    }
}
