import QtQuick
import QtQuick.Layouts
import Zelvo

// One step of a connection test: its mark, its name and its figure, and under them the download's
// bar while it runs with a known length. Waiting and skipped steps are dimmed.
Item {
    id: root

    required property string label
    required property string figure
    // A ConnectionTestPanelModel.StepState.
    required property int state
    required property bool dimmed
    required property bool showsProgress
    required property real progress

    readonly property bool running: state === ConnectionTestPanelModel.Running
    // The bar starts under the name: the mark's width and the gap after it.
    readonly property real barIndent: 34

    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight + (showsProgress ? 8 + bar.implicitHeight : 0)
    opacity: dimmed ? 0.55 : 1

    Accessible.role: Accessible.ListItem
    Accessible.name: figure.length > 0 ? label + ", " + figure : label

    RowLayout {
        id: line

        width: parent.width
        spacing: ZvTheme.space6

        TestPanelStatusDot {
            objectName: "stepDot"
            state: root.state
            size: 22
        }

        ZvLabel {
            objectName: "stepLabel"
            Layout.fillWidth: true
            text: root.label
            style: ZvTheme.text.bodySmall
            color: root.dimmed ? style.color : ZvTheme.textPrimary
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        // Figures read left to right in every language.
        ZvLabel {
            objectName: "stepFigure"
            text: root.figure
            visible: text.length > 0
            style: ZvTheme.text.caption
            color: root.running ? ZvTheme.accentLight : style.color
            readingDirection: Qt.LeftToRight
            Accessible.ignored: true
        }
    }

    ZvProgressBar {
        id: bar

        objectName: "stepProgress"
        visible: root.showsProgress
        anchors.left: parent.left
        anchors.leftMargin: root.barIndent
        anchors.right: parent.right
        anchors.top: line.bottom
        anchors.topMargin: ZvTheme.space4
        value: root.progress
    }
}
