import QtQuick
import QtQuick.Layouts
import Zelvo

// The panel of one connection test, floated over the add-account form: a header that says whether
// the test runs, passed or failed, one row per step, the failure's detail and, once the test has
// finished, the way on (edit or retry after a failure, cancel or connect after a pass). As high
// as its content. Assistive technology hears of the header's and each step's changes.
Item {
    id: root

    required property ConnectionTestPanelModel panelModel
    // The screen is saving the account: Connect waits meanwhile.
    property bool connecting: false
    // What the glass frosts: an item behind the panel, never one of its ancestors.
    property Item backdrop
    // Whether the header says the line under its title; a screen that says it elsewhere hides it.
    property bool lineShown: true

    signal closeRequested
    signal retryRequested
    signal connectRequested

    readonly property real padding: ZvTheme.space10

    objectName: "connectionTestPanel"
    implicitWidth: 520
    implicitHeight: content.implicitHeight + 2 * padding

    Accessible.role: Accessible.Grouping
    Accessible.name: panelModel.title

    Binding {
        target: root.panelModel
        property: "localeName"
        value: L10n.localeName
    }

    Connections {
        target: root.panelModel

        function onHeaderChanged() {
            ZvAccessibleAlert.raise(header);
        }

        function onStepStateChanged(row) {
            ZvAccessibleAlert.raise(steps.itemAt(row));
        }
    }

    ZvShadow {
        anchors.fill: glass
        radius: glass.radius
        color: Qt.alpha(ZvTheme.shadow, 0.55)
        offsetY: 24
        blur: 60
    }

    ZvGlass {
        id: glass

        objectName: "testPanelGlass"
        anchors.fill: parent
        backdrop: root.backdrop
        radius: ZvTheme.testPanelRadius
        padding: root.padding

        ColumnLayout {
            id: content

            width: parent.width
            spacing: ZvTheme.space8

            RowLayout {
                id: header

                objectName: "testPanelHeader"
                Layout.fillWidth: true
                spacing: ZvTheme.space7

                Accessible.role: Accessible.Grouping
                Accessible.name: line.visible ? root.panelModel.title + ". " + root.panelModel.line : root.panelModel.title

                Item {
                    implicitWidth: 40
                    implicitHeight: 40

                    ZvOrbitLoader {
                        objectName: "testPanelLoader"
                        anchors.fill: parent
                        size: 40
                        visible: !root.panelModel.finished
                    }

                    TestPanelStatusDot {
                        objectName: "testPanelMark"
                        anchors.fill: parent
                        size: 40
                        visible: root.panelModel.finished
                        state: root.panelModel.failed ? ConnectionTestPanelModel.Failed
                                                      : ConnectionTestPanelModel.Done
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: ZvTheme.space1

                    ZvLabel {
                        objectName: "testPanelTitle"
                        Layout.fillWidth: true
                        text: root.panelModel.title
                        style: ZvTheme.text.titleSmall
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                    }

                    ZvLabel {
                        id: line

                        objectName: "testPanelLine"
                        Layout.fillWidth: true
                        visible: root.lineShown
                        text: root.panelModel.line
                        style: ZvTheme.text.caption
                        color: root.panelModel.failed ? ZvTheme.errorLight : style.color
                        wrapMode: Text.Wrap
                    }
                }

                ZvButton {
                    objectName: "testPanelCancel"
                    visible: !root.panelModel.finished
                    label: L10n.cancel
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Sm
                    onTap: root.closeRequested()
                }
            }

            ColumnLayout {
                objectName: "testPanelSteps"
                Layout.fillWidth: true
                spacing: ZvTheme.space6

                Repeater {
                    id: steps

                    model: root.panelModel

                    delegate: TestPanelStepRow {
                        required property int index

                        objectName: "testStep_" + index
                        Layout.fillWidth: true
                    }
                }
            }

            // The technical detail reads left to right in every language.
            ZvLabel {
                objectName: "testPanelDetail"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.panelModel.detail
                style: ZvTheme.text.caption
                readingDirection: Qt.LeftToRight
                wrapMode: Text.Wrap
            }

            RowLayout {
                objectName: "testPanelActions"
                Layout.fillWidth: true
                visible: root.panelModel.finished
                spacing: ZvTheme.space6

                ZvButton {
                    objectName: "testPanelBack"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    expand: true
                    label: root.panelModel.failed ? L10n.editDetails : L10n.cancel
                    variant: ZvButtonVariant.Tonal
                    size: ZvButtonSize.Sm
                    onTap: root.closeRequested()
                }

                ZvButton {
                    objectName: "testPanelForward"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    expand: true
                    enabled: root.panelModel.failed || !root.connecting
                    label: root.panelModel.failed ? L10n.retry : L10n.connectAction
                    variant: ZvButtonVariant.Primary
                    size: ZvButtonSize.Sm
                    onTap: root.panelModel.failed ? root.retryRequested() : root.connectRequested()
                }
            }
        }
    }
}
