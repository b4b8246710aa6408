import QtQuick
import Zelvo

// The parental screen with the channel picker open over it.
ParentalScreen {
    id: stage

    // The screen's view-model, found among its objects.
    function model() {
        for (let i = 0; i < stage.data.length; ++i) {
            if (stage.data[i].objectName === "parentalModel")
                return stage.data[i];
        }
        return null;
    }

    Timer {
        interval: 600
        running: true
        onTriggered: stage.model().addChannel()
    }
}
