import QtQuick
import Zelvo

// A name with its first occurrence of the query emphasised, in one line, read in the direction of
// the name itself (never of the markup around the emphasis).
ZvLabel {
    id: root

    required property SearchViewModel screen
    // The name as written.
    property string plain

    readonly property zvContentTextPlacement laidOut: ZvContentLayout.layout(plain, LayoutMirroring.enabled, false, ZvContentLayout.Unset, true)

    text: screen.highlight(plain, screen.searched, ZvTheme.accentLight)
    textFormat: Text.StyledText
    readingDirection: laidOut.readingDirection
    horizontalAlignment: laidOut.horizontalAlignment
    maximumLineCount: 1
    elide: Text.ElideRight
    Accessible.name: plain
}
