import QtQuick
import Zelvo

// The series screen with an order chosen and a view, as a user leaves it after choosing them.
SeriesScreen {
    id: stage

    property int sort: SeriesScreenViewModel.Playlist
    property bool grid: true

    Component.onCompleted: {
        stage.model.sort = stage.sort;
        stage.model.grid = stage.grid;
    }
}
