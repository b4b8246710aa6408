import QtQuick
import Zelvo

// The engine's current subtitle lines over the video: bold white text centred at the bottom of
// the box, each line in its own reading direction, sized from the box's shorter side by `size`
// ("small", "medium", "large") and drawn in `style`:
//   "outline"  eight black copies around each line,
//   "shadow"   a soft black shade two pixels below each line,
//   "box"      each line on its own black box.
// The lines sit inside insets (the start, the end plus `extraEndInset`, the bottom) that move over
// 240 ms when the screen raises them above its controls or beside a panel, and are clipped to the
// box. They take no pointer input.
Item {
    id: root

    property var lines: []
    property string size: "medium"
    property string style: "outline"
    property real bottomInset: 0
    property real extraEndInset: 0
    property real sideInset: 0

    readonly property var shownLines: SubtitleText.lines(lines, LayoutMirroring.enabled)
    readonly property real fontSize: SubtitleText.fontSize(size, width, height)
    readonly property string shownStyle: SubtitleText.styleName(style)
    readonly property bool boxed: shownStyle === "box"
    // The black copies drawn under each line, by style: offset and opacity.
    readonly property var copies: shownStyle === "outline" ? outlineCopies : shownStyle === "shadow" ? shadowCopies : []
    readonly property var outlineCopies: [
        { x: -1.5, y: -1.5, alpha: 1 }, { x: 1.5, y: -1.5, alpha: 1 },
        { x: -1.5, y: 1.5, alpha: 1 }, { x: 1.5, y: 1.5, alpha: 1 },
        { x: 0, y: 2, alpha: 1 }, { x: 0, y: -2, alpha: 1 },
        { x: 2, y: 0, alpha: 1 }, { x: -2, y: 0, alpha: 1 }
    ]
    // A shade two pixels down, softened by fainter copies around it: the software scene graph
    // cannot blur text.
    readonly property var shadowCopies: [
        { x: 2.5, y: 2, alpha: 0.2 }, { x: 1.8, y: 3.8, alpha: 0.2 },
        { x: 0, y: 4.5, alpha: 0.2 }, { x: -1.8, y: 3.8, alpha: 0.2 },
        { x: -2.5, y: 2, alpha: 0.2 }, { x: -1.8, y: 0.2, alpha: 0.2 },
        { x: 0, y: -0.5, alpha: 0.2 }, { x: 1.8, y: 0.2, alpha: 0.2 },
        { x: 0, y: 2, alpha: 0.6 }
    ]
    // Manrope, with Readex Pro for Arabic.
    readonly property font font: ZvTheme.typographyEn.body.withSize(Math.max(1, fontSize)).withWeight(700).font

    clip: true

    component Inset: NumberAnimation {
        duration: ZvTheme.durationMedium
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZvTheme.standardCurve
    }

    component LineText: Text {
        required property string shownText

        width: parent.textWidth
        x: parent.sidePadding
        y: parent.verticalPadding
        text: shownText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: root.font
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1.3
    }

    Item {
        id: area

        property real startInset: root.sideInset
        property real endInset: root.extraEndInset + root.sideInset
        property real bottomSpace: root.bottomInset

        anchors.fill: parent
        anchors.leftMargin: startInset
        anchors.rightMargin: endInset
        anchors.bottomMargin: bottomSpace

        Behavior on startInset {
            enabled: !ZvTheme.reduceMotion

            Inset {}
        }

        Behavior on endInset {
            enabled: !ZvTheme.reduceMotion

            Inset {}
        }

        Behavior on bottomSpace {
            enabled: !ZvTheme.reduceMotion

            Inset {}
        }

        Column {
            objectName: "subtitleLines"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width

            Repeater {
                model: root.shownLines

                Item {
                    id: line

                    required property var modelData
                    readonly property string shownText: (modelData.rightToLeft ? "\u200F" : "\u200E") + modelData.text
                    readonly property real sidePadding: root.boxed ? ZvTheme.space4 : 0
                    readonly property real verticalPadding: root.boxed ? ZvTheme.subtitleBoxPaddingVertical : 0
                    // As wide as the text on one line, at most the width the insets leave.
                    readonly property real textWidth: Math.min(Math.ceil(metrics.advanceWidth) + 1, area.width - 2 * sidePadding)

                    objectName: "subtitleLine"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: textWidth + 2 * sidePadding
                    height: mainText.height + 2 * verticalPadding

                    TextMetrics {
                        id: metrics

                        font: root.font
                        text: line.shownText
                    }

                    Rectangle {
                        objectName: "subtitleBox"
                        anchors.fill: parent
                        visible: root.boxed
                        color: Qt.alpha(ZvTheme.black, 0.7)
                    }

                    Repeater {
                        model: root.copies

                        LineText {
                            required property var modelData

                            objectName: "subtitleCopy"
                            shownText: line.shownText
                            x: line.sidePadding + modelData.x
                            y: line.verticalPadding + modelData.y
                            color: Qt.alpha(ZvTheme.black, modelData.alpha)
                            Accessible.ignored: true
                        }
                    }

                    LineText {
                        id: mainText

                        objectName: "subtitleText"
                        shownText: line.shownText
                        color: ZvTheme.white
                        Accessible.role: Accessible.StaticText
                        Accessible.name: line.modelData.text
                    }
                }
            }
        }
    }
}
