import QtQuick
import Zelvo

// One cell of a PosterGrid, as wide as a tile and as high as a tile and its caption, where the
// grid's layout puts the tile. A cell is reused for other items as the grid scrolls: its required
// properties then change. The arrow keys that reach it from its tile move the grid's focus.
Item {
    id: cell

    // The cell's row in the grid's model.
    required property int cellIndex
    // The row, around the batch of its posters' shadows that holds the cell.
    readonly property PosterGridRow row: parent ? parent.parent as PosterGridRow : null

    x: row ? row.tileX(cellIndex) : 0
    width: row ? row.layout.cellWidth : 0
    height: row ? row.layout.cellHeight : 0

    // The first item in the cell that Tab would reach.
    function firstFocusable(item) {
        if (!item.visible || !item.enabled)
            return null;
        if (item.activeFocusOnTab)
            return item;
        for (let index = 0; index < item.children.length; ++index) {
            const found = firstFocusable(item.children[index]);
            if (found)
                return found;
        }
        return null;
    }

    // Gives the cell's tile the keyboard's focus, with its ring; whether there was one to take it.
    function takeFocus() {
        const target = firstFocusable(cell);
        if (target === null)
            return false;
        target.forceActiveFocus(Qt.OtherFocusReason);
        return true;
    }

    Keys.onPressed: event => {
        event.accepted = row !== null && row.grid !== null && row.grid.moveFocus(cellIndex, event.key, event.modifiers);
    }
}
