import QtQuick
import Zelvo

// A poster grid of `count` captioned posters filling the window.
PosterGrid {
    id: grid

    property int count: 0

    extraHeight: 40
    model: count
    delegate: PosterGridCell {
        id: cell

        PosterTile {
            objectName: "tile_" + cell.index
            width: parent.width
            title: "Poster " + cell.index
            showTitle: true
        }
    }
}
