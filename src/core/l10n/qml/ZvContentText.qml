import QtQuick
import Zelvo

// User content in one style of the theme (channel, programme, movie and series names,
// descriptions), read in the direction of its own first strong character. The ambient direction is the layout's: right
// to left where LayoutMirroring is in effect, as throughout the Arabic interface.
//
// Machine-made fragments that must read left to right inside Arabic text (time ranges, clock
// pairs, counters) are not content: wrap them in U+2066 LEFT-TO-RIGHT ISOLATE … U+2069 POP
// DIRECTIONAL ISOLATE, or lay them out with LayoutMirroring.enabled: false.
Item {
    id: root

    property string text
    // Aligned to the start of the content's own reading direction instead of the layout's.
    property bool alignToContent: false
    // The most lines shown; 0 shows every line.
    property int maxLines: 0
    // One of ZvContentLayout.Unset, Start, End, Left, Right, Center, Justify; used when not
    // aligned to the content.
    property int alignment: ZvContentLayout.Unset
    // A text style of the theme; sizes and colours of its own through its with… methods, e.g.
    // ZvTheme.text.titleSmall.withSize(14).
    property alias style: label.style
    property alias color: label.color

    readonly property var laidOut: ZvContentLayout.layout(text, LayoutMirroring.enabled,
                                                          alignToContent, alignment, maxLines > 0)
    // Qt.LeftToRight or Qt.RightToLeft.
    readonly property int readingDirection: laidOut.readingDirection
    // Where the text sits on screen: Text.AlignLeft, AlignRight, AlignHCenter or AlignJustify.
    readonly property alias effectiveHorizontalAlignment: label.effectiveHorizontalAlignment
    readonly property alias truncated: label.truncated
    readonly property alias lineCount: label.lineCount

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    ZvLabel {
        id: label

        anchors.fill: parent
        text: root.laidOut.displayText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: root.maxLines > 0 ? root.maxLines : undefined
        elide: root.laidOut.elide ? Text.ElideRight : Text.ElideNone
        horizontalAlignment: root.laidOut.horizontalAlignment
    }
}
