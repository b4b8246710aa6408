import QtQuick
import Zelvo

// The movies screen with a category chosen and a view, as a user leaves it after choosing them.
MoviesScreen {
    id: stage

    property string category
    property bool grid: true

    Component.onCompleted: {
        stage.model.category = stage.category;
        stage.model.grid = stage.grid;
    }
}
