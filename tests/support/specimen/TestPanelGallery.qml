import QtQuick
import Zelvo

// The connection-test panel in its three states side by side (stacked in narrow windows): a test
// running with its download bar, one passed with an unavailable guide, and one failed with its
// technical detail, over a stand-in of the form that the glass frosts. Rendered by the visual
// lane in English and Arabic at every window size.
Rectangle {
    id: gallery

    required property ConnectionTestPanelModel runningModel
    required property ConnectionTestPanelModel passedModel
    required property ConnectionTestPanelModel failedModel

    readonly property bool compact: width < 600
    readonly property real margin: compact ? 10 : 24
    readonly property int columns: width >= 1100 ? 3 : compact ? 1 : 2
    readonly property real gap: compact ? 8 : 20
    readonly property real panelWidth: Math.min(520, (width - 2 * margin - (columns - 1) * gap) / columns)

    objectName: "testPanelGallery"
    color: ZvTheme.background

    // What lies behind the panels: rows of form fields, some warmer.
    Item {
        id: backdrop

        anchors.fill: parent

        Column {
            x: gallery.margin
            y: gallery.margin
            width: parent.width - 2 * gallery.margin
            spacing: 18

            Repeater {
                model: Math.ceil(gallery.height / 76)

                Rectangle {
                    required property int index

                    width: parent.width
                    height: 58
                    radius: 16
                    color: index % 3 === 0 ? "#3A2A22" : ZvTheme.fieldFill
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.12)
                }
            }
        }
    }

    Flow {
        x: gallery.margin
        y: gallery.margin
        width: gallery.width - 2 * gallery.margin
        spacing: gallery.gap

        ConnectionTestPanel {
            objectName: "runningPanel"
            width: gallery.panelWidth
            height: implicitHeight
            panelModel: gallery.runningModel
            backdrop: backdrop
        }

        ConnectionTestPanel {
            objectName: "passedPanel"
            width: gallery.panelWidth
            height: implicitHeight
            panelModel: gallery.passedModel
            backdrop: backdrop
        }

        ConnectionTestPanel {
            objectName: "failedPanel"
            width: gallery.panelWidth
            height: implicitHeight
            panelModel: gallery.failedModel
            backdrop: backdrop
        }
    }
}
