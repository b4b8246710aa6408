import QtQuick
import Zelvo

// "Forgot PIN?" opened: the reset dialog over the PIN entry, asking for the account's password.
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
        interval: 600
        running: true
        onTriggered: stage.model().forgot()
    }
}
