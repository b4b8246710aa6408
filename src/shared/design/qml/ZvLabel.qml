import QtQuick
import Zelvo

// Text in one of the theme's styles: font, colour and line boxes come from `style`.
//
// Lines: every line, the last included, is exactly the style's line box (`style.lineBox`), with
// the leading split above and below the glyphs in the ratio of the font's ascent to its descent,
// so Latin and Arabic sit alike in buttons and rows. The label is as high as its lines' boxes.
//
// Direction: a message reads in the direction of the layout, left to right in a left-to-right
// layout and right to left where LayoutMirroring is in effect (the Arabic interface), also when it
// begins with a Latin name, a number or a placeholder. `horizontalAlignment` is given as in an
// unmirrored layout (Text.AlignLeft, the default, is the start) and mirrors with the layout. User
// content takes the direction of its own first strong character instead: see ZvContentText.
Item {
    id: root

    property string text
    property zvTextStyle style: ZvTheme.text.body
    property color color: style.color
    // Qt.LeftToRight or Qt.RightToLeft: the paragraph direction, the layout's unless set.
    property int readingDirection: LayoutMirroring.enabled ? Qt.RightToLeft : Qt.LeftToRight
    property alias horizontalAlignment: label.horizontalAlignment
    property alias elide: label.elide
    property alias wrapMode: label.wrapMode
    property alias maximumLineCount: label.maximumLineCount
    property alias textFormat: label.textFormat
    property alias renderType: label.renderType
    readonly property alias font: label.font
    // The height of each line and how far its leading moves the glyphs down (see ZvTextStyle).
    readonly property real lineBox: style.lineBox
    readonly property real leadingAbove: style.leadingAbove
    readonly property alias lineCount: label.lineCount
    readonly property alias truncated: label.truncated
    readonly property alias contentWidth: label.contentWidth
    // Text.AlignLeft, AlignRight, AlignHCenter or AlignJustify: where the text sits on screen.
    readonly property alias effectiveHorizontalAlignment: label.effectiveHorizontalAlignment

    implicitWidth: label.implicitWidth
    // The label's own height counts the font's full height for its last line where the box is
    // shorter than the font; that overhang is less than one box, so whole boxes remain.
    implicitHeight: Math.max(1, Math.floor(label.implicitHeight / lineBox + 1e-6)) * lineBox
    baselineOffset: label.baselineOffset

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label

        width: root.width
        height: root.height
        // A leading mark sets the paragraph direction that Qt would otherwise take from the text.
        text: (root.readingDirection === Qt.RightToLeft ? "\u200F" : "\u200E") + root.text
        textFormat: Text.PlainText
        font: root.style.font
        color: root.color
        horizontalAlignment: Text.AlignLeft
        lineHeightMode: Text.FixedHeight
        lineHeight: root.lineBox
        // The first baseline moves down by the leading above; lines stay one box apart and the
        // height left for lines (when the label is given one) is the label's own.
        topPadding: root.leadingAbove
        bottomPadding: -root.leadingAbove
        Accessible.ignored: true
    }
}
