import QtQuick
import Zelvo

// "Forgot PIN?" opened: the reset dialog over the PIN entry, asking for the account's password.
PinEntryView {
    id: stage

    readonly property PinEntryModel model: {
        for (let i = 0; i < stage.data.length; ++i) {
            if (stage.data[i].objectName === "pinEntryModel")
                return stage.data[i];
        }
        return null;
    }

    mode: "verify"

    Timer {
        interval: 600
        running: stage.model !== null
        onTriggered: stage.model.forgot()
    }
}
