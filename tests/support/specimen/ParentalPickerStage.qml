import QtQuick
import Zelvo

// The parental screen with the channel picker open over it.
ParentalScreen {
    id: stage

    readonly property ParentalViewModel model: {
        for (let i = 0; i < stage.data.length; ++i) {
            if (stage.data[i].objectName === "parentalModel")
                return stage.data[i];
        }
        return null;
    }

    Timer {
        interval: 600
        running: stage.model !== null
        onTriggered: stage.model.addChannel()
    }
}
