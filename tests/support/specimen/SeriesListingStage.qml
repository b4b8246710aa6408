import QtQuick
import Zelvo

// The series screen with an order chosen, as a user leaves it after choosing one.
SeriesScreen {
    id: stage

    property int sort: SeriesScreenViewModel.Playlist

    Component.onCompleted: {
        stage.model.sort = stage.sort;
    }
}
