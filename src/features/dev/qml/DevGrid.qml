import QtQuick
import Zelvo

// Tiles of at least `minimumTile` flowing in reading order into as many equal columns as fit
// (1 to 14), `gap` between tiles and between rows; a tile takes `tileWidth`.
Grid {
    id: root

    property real minimumTile: 100
    property real gap: ZvTheme.space7
    readonly property real tileWidth: (width - (columns - 1) * gap) / columns

    columns: DevFoundations.columns(width, minimumTile, gap)
    columnSpacing: gap
    rowSpacing: gap
}
