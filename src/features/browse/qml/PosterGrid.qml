import QtQuick
import QtQuick.Window
import Zelvo

// A grid of posters that makes only the cells in view, so that a catalogue of any length scrolls
// smoothly in bounded memory. Its columns follow its width (posterColumns of the width between the
// side insets: 20 in compact windows, else 32); cells stand 12 apart in a row and rows 18 apart; a
// cell is a 2:3 poster, 8, then `extraHeight` of caption. Each delegate is a PosterGridCell holding
// the tile; the screen's other sections go in the header.
//
//   PosterGrid {
//       anchors.fill: parent
//       extraHeight: 40
//       model: page.movies
//       delegate: PosterGridCell {
//           required property string title
//           required property string poster
//           PosterTile { width: parent.width; title: parent.title; source: parent.poster; showTitle: true }
//       }
//   }
GridView {
    id: root

    property real extraHeight: 0
    readonly property bool compactWindow: ZvTheme.windowSizeOf(Window.width) === ZvWindowSize.Compact
    readonly property posterGridLayout layout: Browse.gridLayout(width, compactWindow, extraHeight)

    // Where the tile of cell `index` starts, in the grid's content coordinates.
    function tileX(index) {
        const column = index % layout.columns;
        const offset = layout.sideInset + column * (layout.cellWidth + layout.columnGap);
        return LayoutMirroring.enabled ? width - offset - layout.cellWidth : offset;
    }

    // A hair under an even share, so that rounding never drops a column.
    cellWidth: width / layout.columns - 0.001
    cellHeight: layout.cellHeight + layout.rowGap
    // Cells that leave the view are pooled for reuse where Qt pools grid cells; Qt 6.4's GridView
    // hands them back unpooled, and they are destroyed when the event loop next runs its deferred
    // deletions, so the cells alive stay those near the view either way.
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
}
