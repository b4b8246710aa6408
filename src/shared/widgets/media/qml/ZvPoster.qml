import QtQuick
import Zelvo

// A 2:3 poster card: the picture at `source` (cropped to cover), the title on a dark gradient at
// the bottom, `badges` in a row at the top start, a `trailing` view at the top end, the watch
// progress along the bottom, and the locked look (blurred, darkened, with a lock in the middle
// and no progress). Hovered or focused it rises 4 pixels and grows to 1.03 over a deeper shadow,
// except under reduce motion; a ring shows keyboard focus (light) or the pointer (faint).
//
//   ZvPoster {
//       width: 120
//       source: movie.poster; title: movie.name; progress: movie.watched
//       badges: [ZvQualityBadge { label: "4K" }]
//       onTap: open(movie.id)
//   }
//
// The title is the item's own text, shown as plain text. Assistive technology reads
// `semanticLabel` (the title unless given) as a button; a poster without onTap is not dimmed.
ZvPressable {
    id: root

    property string source
    property string title
    property alias badges: look.badges
    property alias trailing: look.trailing
    // 0 to 1, or undefined for none.
    property var progress
    property bool locked: false
    property real titleSize: 16

    implicitWidth: 120
    implicitHeight: width * 3 / 2
    pressedScale: ZvTheme.buttonPressedScale
    button: true
    dimWhenDisabled: false
    semanticLabel: title

    ZvPosterLook {
        id: look

        anchors.fill: parent
        source: root.source
        title: root.title
        progress: root.progress
        locked: root.locked
        titleSize: root.titleSize
        interaction: root.interaction
        settled: root.scale === 1
    }
}
