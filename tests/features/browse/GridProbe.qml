import QtQuick
import Zelvo

// A poster grid of `count` captioned posters filling the window; `alive` counts its tiles that
// have been made and not yet destroyed.
PosterGrid {
    id: grid

    property int count: 0
    property int alive: 0

    extraHeight: 40
    model: count
    delegate: PosterGridCell {
        id: cell

        PosterTile {
            objectName: "tile_" + cell.index
            width: parent.width
            title: "Poster " + cell.index
            showTitle: true
            Component.onCompleted: grid.alive += 1
            Component.onDestruction: grid.alive -= 1
        }
    }
}
