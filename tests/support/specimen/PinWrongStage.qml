import QtQuick
import Zelvo

// The PIN entry in the middle of a wrong PIN's shake: red dots and "Wrong PIN. Try again.".
PinEntryView {
    id: stage

    // The screen's view-model, found among its objects.
    function model() {
        for (let i = 0; i < stage.data.length; ++i) {
            if (stage.data[i].objectName === "pinEntryModel")
                return stage.data[i];
        }
        return null;
    }

    mode: "verify"

    Timer {
        interval: 1800
        running: true
        onTriggered: {
            for (const digit of [1, 3, 5, 7])
                stage.model().type(digit);
        }
    }
}
