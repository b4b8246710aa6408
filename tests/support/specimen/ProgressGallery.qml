import QtQuick
import Zelvo

// The progress gallery: progress bars at 0, 35 %, 100 % and a value that is not a number, in the
// thin, thick, info and square variants; every loader in its usual sizes; and skeleton blocks
// (list rows, a card with its lines and a rail of posters) under one shimmer scope. Rendered by
// the visual lane in English and Arabic: the fills grow from the start edge, the skeletons' band
// sweeps left to right in both.
Rectangle {
    id: gallery

    readonly property bool arabic: ZvTheme.localeName.startsWith("ar")
    readonly property bool compact: width < 500
    readonly property real margin: compact ? 16 : 24
    readonly property real contentWidth: width - 2 * margin
    // Bars and skeletons stand in two columns.
    readonly property real columnGap: compact ? 16 : 32
    readonly property real columnWidth: (contentWidth - columnGap) / 2
    readonly property var bars: [
        { caption: "0", value: 0 },
        { caption: "0.35", value: 0.35 },
        { caption: "1", value: 1 },
        { caption: "NaN", value: NaN }
    ]

    objectName: "progressGallery"
    color: ZvTheme.background

    component Caption: ZvLabel {
        style: ZvTheme.text.caption
        color: ZvTheme.textSecondary
    }

    component Heading: ZvLabel {
        style: ZvTheme.text.overline
        color: ZvTheme.textMuted
    }

    // A bar with its caption and what it announces.
    component BarCell: Column {
        property alias value: bar.value
        property alias info: bar.info
        property alias thick: bar.thick
        property alias square: bar.square
        property string caption

        width: gallery.columnWidth
        spacing: 6

        Caption {
            width: parent.width
            text: parent.caption + " · " + bar.Accessible.name
        }

        ZvProgressBar {
            id: bar

            width: parent.width
        }
    }

    // A loader centred in a fixed slot with its caption under it.
    component LoaderCell: Column {
        property string caption
        default property alias loader: slot.data

        width: gallery.compact ? 80 : 104
        spacing: 8

        Item {
            id: slot

            width: parent.width
            height: 64
        }

        Caption {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: parent.caption
        }
    }

    ZvShimmerScope {
        anchors.fill: parent

        // Scaled down where the window is too short for the whole page.
        Column {
            x: gallery.margin
            y: gallery.margin
            width: gallery.contentWidth
            spacing: gallery.compact ? 18 : 24
            transformOrigin: Item.Top
            scale: Math.min(1, (gallery.height - 2 * gallery.margin) / Math.max(1, implicitHeight))

            Heading {
                width: parent.width
                text: "Progress"
            }

            Flow {
                width: parent.width
                spacing: gallery.columnGap

                Column {
                    width: gallery.columnWidth
                    spacing: gallery.compact ? 10 : 14

                    Repeater {
                        model: gallery.bars

                        BarCell {
                            required property var modelData

                            caption: "Thin " + modelData.caption
                            value: modelData.value
                        }
                    }
                }

                Column {
                    width: gallery.columnWidth
                    spacing: gallery.compact ? 10 : 14

                    BarCell {
                        caption: "Thick 0.38"
                        value: 0.38
                        thick: true
                    }

                    BarCell {
                        caption: "Info 0.75"
                        value: 0.75
                        info: true
                    }

                    BarCell {
                        caption: "Square 0.6"
                        value: 0.6
                        square: true
                    }

                    BarCell {
                        caption: "Thick 1.4"
                        value: 1.4
                        thick: true
                    }
                }
            }

            Heading {
                width: parent.width
                text: "Loaders"
            }

            Flow {
                width: parent.width
                spacing: 8

                LoaderCell {
                    caption: "Orbit 56"

                    ZvOrbitLoader {
                        anchors.centerIn: parent
                        size: 56
                    }
                }

                LoaderCell {
                    caption: "Orbit 40"

                    ZvOrbitLoader {
                        anchors.centerIn: parent
                        size: 40
                    }
                }

                LoaderCell {
                    caption: "Spinner 28"

                    ZvSpinner {
                        anchors.centerIn: parent
                        size: 28
                        strokeWidth: 3
                    }
                }

                LoaderCell {
                    caption: "Spinner 12"

                    ZvSpinner {
                        anchors.centerIn: parent
                        size: 12
                        color: ZvTheme.info
                    }
                }

                LoaderCell {
                    caption: "Equaliser 18"

                    ZvEqualizer {
                        anchors.centerIn: parent
                        size: 18
                    }
                }

                LoaderCell {
                    caption: "Equaliser 12"

                    ZvEqualizer {
                        anchors.centerIn: parent
                        size: 12
                    }
                }

                LoaderCell {
                    width: 120
                    caption: "Live dot"

                    Row {
                        anchors.centerIn: parent
                        spacing: 8

                        ZvLiveDot {
                            anchors.verticalCenter: parent.verticalCenter
                        }

                        ZvLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            style: ZvTheme.text.titleSmall
                            text: gallery.arabic ? "مباشر الآن" : "Live now"
                        }
                    }
                }
            }

            Heading {
                width: parent.width
                text: "Skeletons"
            }

            Flow {
                width: parent.width
                spacing: gallery.columnGap

                // A card: a poster block beside its lines, which start at the start edge.
                Column {
                    width: gallery.columnWidth
                    spacing: 16

                    Row {
                        id: card

                        width: parent.width
                        spacing: 12

                        ZvSkeleton {
                            width: 84
                            height: 126
                            radius: 14
                        }

                        Column {
                            width: card.width - 84 - card.spacing
                            spacing: 10

                            ZvSkeleton {
                                width: parent.width
                                height: 74
                                radius: 14
                            }

                            ZvSkeleton {
                                anchors.left: parent.left
                                width: parent.width * 0.7
                                height: 14
                                radius: 10
                            }

                            ZvSkeleton {
                                anchors.left: parent.left
                                width: parent.width * 0.45
                                height: 12
                                radius: 10
                            }
                        }
                    }

                    Caption {
                        width: parent.width
                        text: "Card"
                    }
                }

                // List rows: a square block and two lines each.
                Column {
                    width: gallery.columnWidth
                    spacing: gallery.compact ? 10 : 14

                    Repeater {
                        model: 3

                        Row {
                            id: listRow

                            width: parent.width
                            spacing: 12

                            ZvSkeleton {
                                width: 42
                                height: 42
                                radius: 12
                            }

                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: listRow.width - 42 - listRow.spacing
                                spacing: 8

                                ZvSkeleton {
                                    anchors.left: parent.left
                                    width: parent.width * 0.5
                                    height: 12
                                    radius: 10
                                }

                                ZvSkeleton {
                                    anchors.left: parent.left
                                    width: parent.width * 0.8
                                    height: 10
                                    radius: 10
                                }
                            }
                        }
                    }

                    Caption {
                        width: parent.width
                        text: "Rows"
                    }
                }
            }

            // A rail of posters from the start edge, cut at the end as a rail that does not scroll
            // would be.
            Item {
                width: parent.width
                height: 144
                clip: true

                Row {
                    anchors.left: parent.left
                    spacing: 10

                    Repeater {
                        model: 12

                        ZvSkeleton {
                            width: 96
                            height: 144
                            radius: 14
                        }
                    }
                }
            }
        }
    }
}
