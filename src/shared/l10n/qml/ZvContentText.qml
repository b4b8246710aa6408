import QtQuick
import Zelvo

// User content in one style of the theme (channel, programme, movie and series names,
// descriptions), read in the direction of its own first strong character; text without one takes
// the layout's direction, right to left where LayoutMirroring is in effect, as throughout the
// Arabic interface. Lines and styles are those of ZvLabel.
//
// Machine-made fragments that must read left to right inside Arabic text (time ranges, clock
// pairs, counters) are not content: wrap them in U+2066 LEFT-TO-RIGHT ISOLATE … U+2069 POP
// DIRECTIONAL ISOLATE, or lay them out with LayoutMirroring.enabled: false.
ZvLabel {
    id: root

    // Aligned to the start of the content's own reading direction instead of the layout's.
    property bool alignToContent: false
    // The most lines shown; 0 shows every line.
    property int maxLines: 0
    // One of ZvContentLayout.Unset, Start, End, Left, Right, Center, Justify; used when not
    // aligned to the content.
    property int alignment: ZvContentLayout.Unset

    readonly property zvContentTextPlacement laidOut: ZvContentLayout.layout(text, LayoutMirroring.enabled,
                                                                             alignToContent, alignment, maxLines > 0)

    readingDirection: laidOut.readingDirection
    // One line needs no line breaking: eliding it alone is the same picture at less cost.
    wrapMode: maxLines === 1 ? Text.NoWrap : Text.Wrap
    maximumLineCount: maxLines > 0 ? maxLines : undefined
    elide: laidOut.elide ? Text.ElideRight : Text.ElideNone
    horizontalAlignment: laidOut.horizontalAlignment
}
