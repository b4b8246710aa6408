import QtQuick
import Zelvo

// One cell of a PosterGrid, as wide as a tile and as high as a tile and its caption, where the
// grid's layout puts the tile. A cell is reused for other items as the grid scrolls: its required
// properties then change.
Item {
    // The cell's row in the grid's model.
    required property int cellIndex
    readonly property PosterGridRow row: parent as PosterGridRow

    x: row ? row.tileX(cellIndex) : 0
    width: row ? row.layout.cellWidth : 0
    height: row ? row.layout.cellHeight : 0
}
