import QtQuick
import Zelvo

// One cell of a PosterGrid: places its content where the grid's layout puts the tile, as wide as
// a tile and as high as a tile and its caption.
Item {
    id: cell

    required property int index
    readonly property GridView grid: GridView.view
    default property alias content: place.data

    width: grid ? grid.cellWidth : 0
    height: grid ? grid.cellHeight : 0

    Item {
        id: place

        x: cell.grid ? cell.grid.tileX(cell.index) - cell.x : 0
        width: cell.grid ? cell.grid.layout.cellWidth : 0
        height: cell.grid ? cell.grid.layout.cellHeight : 0
    }
}
