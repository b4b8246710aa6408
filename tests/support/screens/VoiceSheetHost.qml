import QtQuick
import Zelvo

// A stand-in search page under the voice search sheet, which it opens when it loads; it keeps
// what the sheet closed with.
Rectangle {
    id: host

    // What the last sheet closed with: its words, or null; undefined while none has closed.
    property var result
    property int closings: 0
    // The texts of the sheet's words line as announced to assistive technology.
    property var announced: []

    function openVoiceSearch() {
        const sheet = VoiceSearch.show();
        sheet.finished.connect(value => {
            // A sheet still open when the stage closes finishes after the page has gone.
            if (host === null)
                return;
            host.result = value;
            host.closings += 1;
        });
    }

    objectName: "voiceSheetHost"
    color: ZvTheme.background
    Component.onCompleted: openVoiceSearch()

    Connections {
        function onRaised(item) {
            if (item.objectName === "voiceWords")
                host.announced = host.announced.concat([item.text]);
        }

        target: ZvAccessibleAlert
    }

    Column {
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 12

        Rectangle {
            width: parent.width
            height: 48
            radius: 24
            color: ZvTheme.surfaceContainerHigh
        }

        Repeater {
            model: 8

            Rectangle {
                required property int index

                width: parent.width
                height: 56
                radius: 14
                color: index % 2 === 0 ? ZvTheme.surfaceContainer : ZvTheme.surfaceContainerHigh
            }
        }
    }
}
