import QtQuick
import Zelvo

// The effects gallery: frosted glass, light and dark, over 4-pixel black-and-white stripes (at a
// fixed place at the top, where the visual lane checks that the blur evens them out) and over
// artwork; then the shadows the controls use: a card at rest and raised, the primary glow, a
// dialog, a snack message and the focus ring, each on a lighter tile so the shadow reads.
// Rendered by the visual lane in English and Arabic at every window size.
Rectangle {
    id: gallery

    readonly property real margin: 24

    objectName: "effectsGallery"
    color: ZvTheme.background

    component Caption: ZvLabel {
        style: ZvTheme.text.caption
        color: ZvTheme.textSecondary
    }

    component Heading: ZvLabel {
        style: ZvTheme.text.overline
        color: ZvTheme.textMuted
    }

    // A shadow sample: a tile with room for the shadow, the sample centred on it, a caption below.
    component Sample: Column {
        property alias caption: sampleCaption.text
        default property alias sample: tile.data

        spacing: 6

        Rectangle {
            id: tile

            width: 150
            height: 118
            radius: 12
            color: "#3A3A48"
        }

        Caption {
            id: sampleCaption

            width: tile.width
        }
    }

    Heading {
        x: gallery.margin
        y: 20
        width: gallery.width - 2 * gallery.margin
        text: "GLASS OVER STRIPES"
    }

    // Stays at this size, 24 from the start edge, in every window: the lane reads the panels'
    // middles (see screen_render_check.sh).
    Item {
        objectName: "stripesSample"
        anchors.left: parent.left
        anchors.leftMargin: gallery.margin
        y: 48
        width: 342
        height: 120

        Row {
            id: stripes

            Repeater {
                model: Math.floor(342 / 4)

                Rectangle {
                    required property int index

                    width: 4
                    height: 120
                    color: index % 2 === 0 ? "black" : "white"
                }
            }
        }

        ZvGlass {
            objectName: "lightStripesGlass"
            x: 16
            y: 20
            width: 140
            height: 80
            radius: 20
            light: true
            backdrop: stripes
        }

        ZvGlass {
            objectName: "darkStripesGlass"
            x: 186
            y: 20
            width: 140
            height: 80
            radius: 20
            backdrop: stripes
        }
    }

    Flow {
        x: gallery.margin
        y: 184
        width: gallery.width - 2 * gallery.margin
        spacing: 16

        // Artwork: a warm and a cool glow on a gradient, with bright shapes for the glass to blur.
        Item {
            width: Math.min(parent.width, 600)
            height: 150

            Rectangle {
                id: artwork

                anchors.fill: parent
                radius: 16
                clip: true
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#3B1A0C" }
                    GradientStop { position: 0.5; color: "#1E2A4A" }
                    GradientStop { position: 1; color: "#0B3B34" }
                }

                Repeater {
                    model: 7

                    Rectangle {
                        required property int index

                        x: 20 + index * 85
                        y: 18 + (index % 3) * 40
                        width: 54
                        height: 54
                        radius: index % 2 === 0 ? 27 : 10
                        color: ["#FF7A3D", "#F5F1EB", "#7CC4FF", "#5BD69B", "#FFC65C", "#FF6B6B", "#F5F1EB"][index]
                    }
                }
            }

            ZvGlass {
                x: 16
                y: 26
                width: Math.min(parent.width / 2 - 24, 240)
                height: 98
                radius: 24
                light: true
                padding: 18
                backdrop: artwork

                Column {
                    spacing: 4
                    width: parent.width

                    ZvLabel {
                        width: parent.width
                        style: ZvTheme.text.titleSmall
                        text: "Light glass"
                    }

                    Caption {
                        width: parent.width
                        text: "Blur sigma 8"
                    }
                }
            }

            ZvGlass {
                x: parent.width - width - 16
                y: 26
                width: Math.min(parent.width / 2 - 24, 240)
                height: 98
                radius: 24
                padding: 18
                backdrop: artwork

                Column {
                    spacing: 4
                    width: parent.width

                    ZvLabel {
                        width: parent.width
                        style: ZvTheme.text.titleSmall
                        text: "Dark glass"
                    }

                    Caption {
                        width: parent.width
                        text: "Blur sigma 11"
                    }
                }
            }
        }

        Sample {
            caption: "Card at rest"

            ZvShadow {
                anchors.fill: restCard
                radius: 14
                color: "#CC000000"
                offsetY: 12
                blur: 28
                spread: -12
            }

            Rectangle {
                id: restCard

                anchors.centerIn: parent
                width: 70
                height: 96
                radius: 14
                color: "#20202A"
            }
        }

        Sample {
            caption: "Card raised"

            ZvShadow {
                anchors.fill: raisedCard
                radius: 14
                color: "#E6000000"
                offsetY: 20
                blur: 40
                spread: -14
            }

            Rectangle {
                id: raisedCard

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                width: 72
                height: 99
                radius: 14
                color: "#20202A"
            }
        }

        Sample {
            caption: "Primary glow"

            ZvShadow {
                anchors.fill: primary
                radius: 14
                color: "#A6FF7A3D"
                offsetY: 10
                blur: 30
                spread: -8
            }

            Rectangle {
                id: primary

                anchors.centerIn: parent
                width: 120
                height: 50
                radius: 14
                color: "#FF7A3D"
            }
        }

        Sample {
            caption: "Dialog"

            ZvShadow {
                anchors.fill: dialog
                radius: 28
                color: "#B3000000"
                offsetY: 30
                blur: 80
            }

            Rectangle {
                id: dialog

                anchors.centerIn: parent
                width: 110
                height: 80
                radius: 28
                color: "#15151C"
                border.color: "#24FFFFFF"
            }
        }

        Sample {
            caption: "Snack"

            ZvShadow {
                anchors.fill: snack
                radius: 16
                color: "#80000000"
                offsetY: 16
                blur: 40
            }

            Rectangle {
                id: snack

                anchors.centerIn: parent
                width: 130
                height: 52
                radius: 16
                color: "#20202A"
            }
        }

        Sample {
            caption: "Focus ring"

            ZvShadow {
                anchors.fill: focused
                radius: 14
                color: "#F5F1EB"
                spread: 5
            }

            ZvShadow {
                anchors.fill: focused
                radius: 14
                color: "#08080B"
                spread: 3
            }

            Rectangle {
                id: focused

                anchors.centerIn: parent
                width: 110
                height: 50
                radius: 14
                color: "#20202A"
            }
        }
    }
}
