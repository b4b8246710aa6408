import QtQuick
import Zelvo

// The mark of a test step's state in a square of `size`: a green tick when done, a red cross when
// failed, a spinner while running, an empty ring while waiting or skipped.
Item {
    id: root

    // A ConnectionTestPanelModel.StepState.
    property int state: ConnectionTestPanelModel.Waiting
    property real size: 22

    readonly property bool done: state === ConnectionTestPanelModel.Done
    readonly property bool failed: state === ConnectionTestPanelModel.Failed
    readonly property bool running: state === ConnectionTestPanelModel.Running

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        objectName: "statusDotDisc"
        anchors.fill: parent
        radius: width / 2
        visible: !root.running
        color: root.done ? Qt.alpha(ZvTheme.success, 0.16)
                         : root.failed ? Qt.alpha(ZvTheme.error, 0.16) : "transparent"
        border.width: root.done || root.failed ? 0 : 2
        border.color: Qt.alpha(ZvTheme.white, 0.25)
    }

    ZvIcon {
        objectName: "statusDotIcon"
        anchors.centerIn: parent
        visible: root.done || root.failed
        icon: root.failed ? ZvIcons.close : ZvIcons.check
        size: root.size > 30 ? 20 : 14
        color: root.failed ? ZvTheme.errorLight : ZvTheme.success
        Accessible.ignored: true
    }

    ZvSpinner {
        objectName: "statusDotSpinner"
        anchors.fill: parent
        visible: root.running
        size: root.size
        strokeWidth: 2
        color: ZvTheme.accent
        Accessible.ignored: true
    }
}
