import QtQuick
import Zelvo

// A guarded screen behind its gate: nothing but the PIN entry's background while the gate
// decides, the screen made from `screen` with `screenProperties` once it is open, and the PIN
// entry while it is locked. Cancel pops the guarded location.
Item {
    id: root

    // "settings", "series", "movie" or "channel", and the guarded item's id.
    property string target: "settings"
    property string targetId
    // The guarded screen: the URL of its file, and its initial properties.
    property url screen
    property var screenProperties: ({})

    objectName: "pinGate"

    PinGateModel {
        id: gate

        target: root.target
        targetId: root.targetId
    }

    Rectangle {
        objectName: "pinGateDeciding"
        anchors.fill: parent
        visible: gate.state === PinGateModel.Deciding
        color: ZvTheme.surfaceDim
    }

    Loader {
        objectName: "pinGateScreen"
        anchors.fill: parent
        active: gate.state === PinGateModel.Open
        focus: active
        // Once: the gate may open before or after the loader is complete.
        function showScreen() {
            if (active && status === Loader.Null)
                setSource(root.screen, root.screenProperties);
        }

        Component.onCompleted: showScreen()
        onActiveChanged: showScreen()
    }

    Loader {
        objectName: "pinGateEntry"
        anchors.fill: parent
        active: gate.state === PinGateModel.Locked
        focus: active

        sourceComponent: PinEntryView {
            mode: "verify"
            title: gate.lockTitle
            hasChannel: gate.hasChannel
            channelName: gate.channelName
            channelLogo: gate.channelLogo
            onDone: ok => gate.entered(ok)
        }
    }
}
