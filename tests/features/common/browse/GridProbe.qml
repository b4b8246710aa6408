import QtQuick
import Zelvo

// A poster grid of captioned posters, with their pictures where the items have them, filling the
// window, over the list model `model`; `alive` counts its tiles that have been made and not yet
// destroyed.
PosterGrid {
    id: grid

    property int alive: 0

    extraHeight: 40
    delegate: PosterGridCell {
        id: cell

        required property string title
        required property string poster

        PosterTile {
            objectName: "tile_" + cell.cellIndex
            width: parent.width
            title: cell.title
            source: cell.poster
            showTitle: true
            Component.onCompleted: grid.alive += 1
            Component.onDestruction: grid.alive -= 1
        }
    }
}
