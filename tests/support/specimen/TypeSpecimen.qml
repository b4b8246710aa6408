import QtQuick
import Zelvo

// The type specimen: both type sets with every style's name and measures, the palette, and Latin
// and Arabic sample lines, among them a time range that must read left to right inside Arabic.
// Rendered by the visual lane for review; wide windows show three columns, narrow ones one. Like
// every screen it mirrors in Arabic; its machine-made measures read left to right, isolated.
Rectangle {
    id: specimen

    readonly property bool wide: ZvTheme.windowSizeOf(width) === ZvWindowSize.Expanded
    readonly property var styleNames: ["display", "headline", "headlineSmall", "title", "titleSmall", "body", "bodySmall", "caption", "overline", "numeric"]
    readonly property var paletteNames: ["background", "textPrimary", "textSecondary", "textMuted", "accent", "accentLight", "onAccent", "info", "success", "error", "errorLight", "warning", "fieldFill", "dialog", "sheet", "primary", "secondary", "tertiary", "surfaceContainer", "surfaceContainerHigh", "surfaceContainerHighest", "onSurfaceVariant", "outline", "scrim"]
    readonly property real columnWidth: wide ? (width - 4 * 24) / 3 : width - 2 * 16

    objectName: "typeSpecimen"
    color: ZvTheme.background

    // A machine-made fragment that reads left to right inside Arabic text too.
    function isolated(text) {
        return "\u2066" + text + "\u2069";
    }

    // Measures under each sample: the Latin face whatever the language, so that they never depend
    // on the set shown.
    component Measure: ZvLabel {
        style: ZvTheme.typographyEn.caption.withSize(10).withColor(ZvTheme.textMuted)
    }

    // Across its column, so that it sits at the column's start in either direction. Headings name
    // parts of the page in English, so they keep the Latin face in both languages.
    component Heading: ZvLabel {
        width: parent ? parent.width : implicitWidth
        style: ZvTheme.typographyEn.overline.withColor(ZvTheme.accent)
    }

    // One type set: for each style, its name and measures with a sample in that style; above the
    // sample in wide windows, at the far side of a shorter one in narrow windows.
    component TypeSet: Column {
        id: set

        required property string title
        required property var typography
        required property string sample
        required property string shortSample

        width: specimen.columnWidth
        spacing: specimen.wide ? 6 : 3

        Heading {
            text: specimen.isolated(set.title)
        }

        Repeater {
            model: specimen.styleNames

            Item {
                id: entry

                required property string modelData
                readonly property var style: set.typography[modelData]
                readonly property string text: specimen.wide ? set.sample : set.shortSample

                width: set.width
                implicitHeight: specimen.wide ? measure.implicitHeight + sample.implicitHeight : Math.max(measure.implicitHeight, sample.implicitHeight)

                ZvLabel {
                    id: sample

                    objectName: "sample_" + entry.modelData
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: specimen.wide ? parent.width : Math.min(implicitWidth, parent.width * 0.62)
                    elide: Text.ElideRight
                    style: entry.style
                    text: entry.modelData === "overline" ? set.typography.overlineText(entry.text) : entry.modelData === "numeric" ? specimen.isolated("20:45 · 1284 · 3/12") : entry.text
                }

                Measure {
                    id: measure

                    anchors.top: parent.top
                    anchors.left: specimen.wide ? parent.left : sample.right
                    anchors.leftMargin: specimen.wide ? 0 : 8
                    anchors.right: parent.right
                    horizontalAlignment: specimen.wide ? Text.AlignLeft : Text.AlignRight
                    wrapMode: Text.Wrap
                    text: specimen.isolated(entry.modelData + " · " + entry.style.size + " · w" + entry.style.weight + (entry.style.lineHeight > 0 ? " · h" + entry.style.lineHeight : "") + (entry.style.letterSpacing !== 0 ? " · ls " + entry.style.letterSpacing : "") + " · " + entry.style.family)
                }
            }
        }
    }

    Flow {
        x: specimen.wide ? 24 : 16
        y: specimen.wide ? 24 : 12
        width: specimen.width - 2 * x
        spacing: specimen.wide ? 24 : 12

        TypeSet {
            objectName: "latinSet"
            title: "LATIN · ZvTheme.typographyEn"
            typography: ZvTheme.typographyEn
            sample: "Live TV tonight"
            shortSample: "Live TV"
        }

        TypeSet {
            objectName: "arabicSet"
            title: "ARABIC · ZvTheme.typographyAr"
            typography: ZvTheme.typographyAr
            sample: "البث المباشر الليلة"
            shortSample: "البث المباشر"
        }

        Column {
            width: specimen.columnWidth
            spacing: specimen.wide ? 8 : 4

            Heading {
                text: specimen.isolated("SAMPLES")
            }

            // Sample lines are content: each reads in its own script's direction.
            ZvContentText {
                objectName: "latinLine"
                width: parent.width
                style: ZvTheme.typographyEn.body
                text: "Movies, series and 1,284 channels from your playlist."
            }

            ZvContentText {
                objectName: "arabicLine"
                width: parent.width
                style: ZvTheme.typographyAr.body
                text: "أفلام ومسلسلات وقنوات من قائمة التشغيل الخاصة بك."
            }

            // The range is wrapped in LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE.
            ZvLabel {
                objectName: "timeRangeLine"
                width: parent.width
                wrapMode: Text.Wrap
                style: ZvTheme.typographyAr.titleSmall
                text: "نشرة الأخبار \u206620:00–21:00\u2069 على القناة الأولى"
            }

            Item {
                width: 1
                height: specimen.wide ? 8 : 4
            }

            Heading {
                text: specimen.isolated("PALETTE")
            }

            Grid {
                objectName: "palette"
                columns: specimen.wide ? 3 : 4
                columnSpacing: 6
                rowSpacing: specimen.wide ? 6 : 3

                Repeater {
                    model: specimen.paletteNames

                    Row {
                        id: swatch

                        required property string modelData

                        spacing: 4

                        Rectangle {
                            width: specimen.wide ? 18 : 12
                            height: width
                            radius: 4
                            color: ZvTheme[swatch.modelData]
                            border.color: "#40FFFFFF"
                            border.width: 1
                        }

                        Measure {
                            width: (specimen.columnWidth - (specimen.wide ? 12 : 18)) / (specimen.wide ? 3 : 4) - (specimen.wide ? 22 : 16)
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            text: specimen.isolated(swatch.modelData)
                        }
                    }
                }
            }
        }
    }
}
