import QtQuick
import Zelvo

// One row of a PosterGrid: the cells of `source` from `first` on, as many as the layout has
// columns, each placed by its PosterGridCell where the layout puts its tile.
Item {
    id: row

    property alias source: cells.source
    property alias first: cells.first
    property posterGridLayout layout
    property alias delegate: repeater.delegate
    // The PosterGrid, which moves the focus between cells.
    property Item grid

    // Where the tile of the grid's cell `cellIndex` starts in the row.
    function tileX(cellIndex) {
        const column = cellIndex % layout.columns;
        const offset = layout.sideInset + column * (layout.cellWidth + layout.columnGap);
        return LayoutMirroring.enabled ? width - offset - layout.cellWidth : offset;
    }

    // Gives the grid's cell `cellIndex` of this row the focus; whether it took it.
    function focusCell(cellIndex) {
        const cell = repeater.itemAt(cellIndex - first);
        return cell !== null && cell.takeFocus();
    }

    PosterRowCells {
        id: cells

        columns: row.layout.columns
    }

    // The shadows of the resting posters, drawn together before the cells, so that the cells'
    // pictures and captions are drawn together too.
    ZvShadowBatch {
        anchors.fill: parent

        Repeater {
            id: repeater

            model: cells
        }
    }
}
