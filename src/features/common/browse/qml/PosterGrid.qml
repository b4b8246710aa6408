import QtQuick
import QtQuick.Window
import Zelvo

// A grid of posters that makes only the cells near the view and reuses them as the view moves, so
// that a catalogue of any length scrolls smoothly in bounded memory. Its columns follow its width
// (posterColumns of the width between the side insets: 20 in compact windows, else 32); cells
// stand 12 apart in a row and rows 18 apart; a cell is a 2:3 poster, 8, then `extraHeight` of
// caption. The grid is a list of rows: a row that leaves the view is kept for the next row to
// come, whose cells then take the new items' data in place. Each cell is a PosterGridCell holding
// the tile, with required properties for the model's roles it shows (they change as the cell is
// reused); the screen's other sections go in the header. The arrow keys move the focus from cell
// to cell (see Browse.gridKeyTarget), scrolling the cell they reach into view.
//
//   PosterGrid {
//       anchors.fill: parent
//       extraHeight: 40
//       model: page.movies
//       delegate: PosterGridCell {
//           id: cell
//           required property string title
//           required property string poster
//           PosterTile { width: parent.width; title: cell.title; source: cell.poster; showTitle: true }
//       }
//   }
Item {
    id: root

    property real extraHeight: 0
    // The items: a list model, such as a PosterListModel.
    property alias model: rowModel.source
    // The cell of one item: a PosterGridCell.
    property Component delegate
    property alias header: rows.header
    property alias footer: rows.footer
    property alias contentY: rows.contentY
    property alias contentHeight: rows.contentHeight
    property alias interactive: rows.interactive
    readonly property bool compactWindow: ZvTheme.windowSizeOf(Window.width) === ZvWindowSize.Compact
    readonly property posterGridLayout layout: Browse.gridLayout(width, compactWindow, extraHeight)
    // From the top of one row to the top of the next.
    readonly property real cellHeight: layout.cellHeight + layout.rowGap

    // Moves the focus from cell `cell` as the arrow `key` asks; whether it moved.
    function moveFocus(cell, key, modifiers) {
        const count = rowModel.source ? rowModel.source.rowCount() : 0;
        const target = Browse.gridKeyTarget(cell, count, layout.columns, key, modifiers, LayoutMirroring.enabled);
        if (target < 0)
            return false;
        const rowIndex = Math.floor(target / layout.columns);
        rows.positionViewAtIndex(rowIndex, ListView.Contain);
        const row = rows.itemAtIndex(rowIndex);
        return row !== null && row.focusCell(target);
    }

    ListView {
        id: rows

        anchors.fill: parent
        model: PosterGridRows {
            id: rowModel

            columns: root.layout.columns
        }
        delegate: PosterGridRow {
            id: row

            required property int firstCell
            // A row kept for reuse shows another row's items until it is reused: hidden, it is
            // neither focused nor read by assistive technology. A row the list let go because its
            // items changed is hidden at once. One a scroll carried out of the view is hidden once
            // a frame has gone by without the list taking it up again: a list that scrolls on
            // reuses it in the next frame, and hiding and showing a row touches every item in it.
            // Meanwhile the list leaves it out of its frames.
            property bool pooled: false

            // Whether a scroll carried the row off: it lies away from the view, and its cells
            // still make a row of the items in the grid's columns (the items or the columns did
            // not change under it).
            function scrolledAway() {
                const outOfView = y + height <= rows.contentY || y >= rows.contentY + rows.height;
                const count = rowModel.source ? rowModel.source.rowCount() : 0;
                return outOfView && firstCell % root.layout.columns === 0 && firstCell < count && y + height <= rows.originY + rows.contentHeight;
            }

            function hideIfPooled() {
                if (pooled)
                    visible = false;
            }

            width: rows.width
            height: root.cellHeight
            grid: root
            layout: root.layout
            source: rowModel.source
            first: firstCell
            delegate: root.delegate
            ListView.onPooled: {
                pooled = true;
                if (!scrolledAway())
                    Qt.callLater(hideIfPooled);
            }
            ListView.onReused: {
                pooled = false;
                visible = true;
            }

            FrameAnimation {
                running: row.pooled && row.visible
                // The frame that leaves the row out, then the next one.
                onTriggered: {
                    if (currentFrame >= 2)
                        row.hideIfPooled();
                }
            }
        }
        reuseItems: true
        // No row is current, so none is held back from reuse when it leaves the view; focus stays
        // on the focused poster, as the arrow keys move no current row.
        currentIndex: -1
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
    }
}
