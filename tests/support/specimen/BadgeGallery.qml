import QtQuick
import Zelvo

// The badge gallery: the six tones at both heights, quality badges, metadata lines, the logo mark
// at 24, 36 and 112 (resting, orbiting, glowing), the wordmark and lockup, and a badge on a glass
// panel over artwork. Badges and marks take no input, so they have no focus or press states.
// Rendered by the visual lane in English and Arabic for review.
Rectangle {
    id: gallery

    readonly property real margin: width < 600 ? 16 : 24
    readonly property real columnWidth: width - 2 * margin

    objectName: "badgeGallery"
    color: ZvTheme.background

    component Caption: ZvLabel {
        style: ZvTheme.text.caption
        color: ZvTheme.textMuted
    }

    component Section: Column {
        property alias title: heading.text

        width: gallery.columnWidth
        spacing: 8

        ZvLabel {
            id: heading

            width: parent.width
            style: ZvTheme.text.titleSmall
        }
    }

    Column {
        x: gallery.margin
        y: gallery.margin
        spacing: 18

        Section {
            title: "\u2066Tones\u2069"

            Flow {
                width: gallery.columnWidth
                spacing: 8

                ZvQualityBadge {
                    label: "4K HDR"
                }
                ZvBadge {
                    label: "S2 · E5"
                    tone: ZvBadgeTone.hd
                }
                ZvLiveBadge {}
                ZvFreshBadge {}
                ZvBadge {
                    label: "2h 4m"
                    tone: ZvBadgeTone.soft
                }
                ZvPinBadge {}
            }

            Flow {
                width: gallery.columnWidth
                spacing: 8

                ZvQualityBadge {
                    label: "4K HDR"
                    dense: true
                }
                ZvBadge {
                    label: "S2 · E5"
                    tone: ZvBadgeTone.hd
                    dense: true
                }
                ZvLiveBadge {
                    dense: true
                }
                ZvBadge {
                    label: "2h 4m"
                    tone: ZvBadgeTone.soft
                    dense: true
                }
                ZvPinBadge {
                    dense: true
                }
                Caption {
                    text: "\u2066dense\u2069"
                }
            }
        }

        Section {
            title: "\u2066Quality\u2069"

            Flow {
                width: gallery.columnWidth
                spacing: 8

                Repeater {
                    model: ["4k hdr", "2160p", "UHD", "1080p", "FHD", "HD"]

                    ZvQualityBadge {
                        required property string modelData

                        label: modelData
                    }
                }
            }
        }

        Section {
            title: "\u2066Metadata\u2069"

            ZvMetaLine {
                anchors.left: parent.left
                items: [rating, "2024", "Drama", "\u20662h 4m\u2069"]
            }

            // A narrow line that wraps, at the start of the column.
            Item {
                width: gallery.columnWidth
                height: narrowLine.height

                ZvMetaLine {
                    id: narrowLine

                    anchors.left: parent.left
                    width: Math.min(gallery.columnWidth, 250)
                    items: [seasonBadge, "Thriller", "Crime", "Mystery", "\u20662019–2023\u2069", "\u20664 seasons\u2069"]
                }
            }

            ZvMetaLine {
                anchors.left: parent.left
                items: ["\u20661 item only\u2069"]
            }
        }

        Section {
            title: "\u2066Logo mark\u2069"

            Row {
                width: gallery.columnWidth
                spacing: 34

                Repeater {
                    model: [24, 36]

                    Column {
                        required property int modelData

                        spacing: 14

                        ZvLogoMark {
                            size: parent.modelData
                        }
                        ZvLogoMark {
                            size: parent.modelData
                            animate: true
                        }
                        Caption {
                            text: "\u2066" + parent.modelData + " px\u2069"
                        }
                    }
                }

                ZvLogoMark {
                    size: 112
                    glow: true
                }

                ZvLogoMark {
                    visible: gallery.columnWidth > 420
                    size: 112
                    animate: true
                    glow: true
                }
            }
        }

        Section {
            title: "\u2066Wordmark and lockup\u2069"

            Flow {
                width: gallery.columnWidth
                spacing: 28

                ZvWordmark {
                    size: 28
                }
                ZvBrandLockup {}
                ZvBrandLockup {
                    markSize: 40
                    wordSize: 22
                }
            }
        }

        Section {
            title: "\u2066Glass over artwork\u2069"

            Item {
                anchors.left: parent.left
                width: Math.min(gallery.columnWidth, 420)
                height: 130

                Rectangle {
                    id: artwork

                    anchors.fill: parent
                    radius: 18
                    gradient: Gradient {
                        orientation: Gradient.Horizontal

                        GradientStop {
                            position: 0
                            color: "#7A2E12"
                        }
                        GradientStop {
                            position: 0.5
                            color: "#C9642A"
                        }
                        GradientStop {
                            position: 1
                            color: "#1E3A5C"
                        }
                    }

                    Repeater {
                        model: 6

                        Rectangle {
                            required property int index

                            x: 20 + index * (artwork.width - 80) / 5
                            y: 18 + (index % 2) * 40
                            width: 40
                            height: 40
                            radius: 20
                            color: index % 2 ? "#F5F1EB" : "#101016"
                            opacity: 0.7
                        }
                    }
                }

                ZvGlass {
                    x: 16
                    y: 52
                    width: parent.width - 32
                    height: 62
                    backdrop: artwork
                    radius: 16
                    padding: 12

                    Column {
                        spacing: 6

                        ZvLiveBadge {}
                        ZvMetaLine {
                            items: ["\u2066BBC One\u2069", "20:45"]
                        }
                    }
                }
            }
        }
    }

    ZvRating {
        id: rating

        value: "8.4"
    }

    ZvBadge {
        id: seasonBadge

        label: "S2 · E5"
        dense: true
    }
}
