import QtQuick
import Zelvo

// One open dialog or sheet over its scrim, as ZvOverlayLayer shows it: the content made from the
// entry's component and properties, brought in and out on the standard curve (240 ms for a
// dialog, 420 ms for a sheet; the same curve both ways). A dialog is centred with 24 pixels
// around it, fading in and growing from 0.96 (only fading under reduce motion); a sheet rises
// from the bottom (ZvSheetBody). A scrim tap closes either, Escape only a sheet, both unless the
// content refuses; once closed it animates out and leaves the layer.
ZvOverlayHostBase {
    id: frame

    property Item backdrop
    property bool blurScrim: true
    // The layer's OverlayStack, which takes the entry away once it has animated out.
    property var stack
    // 0 hidden, 1 shown, moving linearly; the overlay shows at its eased value t.
    property real progress: 0
    readonly property real t: ZvOverlays.eased(progress)
    readonly property bool sheet: entry.sheet
    readonly property int duration: sheet ? ZvTheme.durationSlow : ZvTheme.durationMedium
    // The item made from the entry's component.
    property Item content: null

    // Closing from outside: the content may refuse, and a refused drag snaps back.
    function dismiss() {
        if (!entry.dismiss(content) && sheet)
            placement.item.drag.snapBack();
    }

    function animateTo(target) {
        motion.stop();
        motion.to = target;
        motion.duration = Math.abs(target - progress) * duration;
        motion.start();
    }

    function leave() {
        if (stack)
            stack.remove(entry);
    }

    // Content that cannot be made closes the entry with null; the frame then leaves at once.
    function showContent(slot) {
        content = makeContent(slot);
        if (content)
            animateTo(1);
    }

    objectName: sheet ? "sheetFrame" : "dialogFrame"

    Keys.onEscapePressed: event => {
        // Escape never reaches the page below; it closes a sheet but not a dialog.
        event.accepted = true;
        if (sheet && !entry.closing)
            dismiss();
    }

    NumberAnimation {
        id: motion

        target: frame
        property: "progress"
        onFinished: {
            // Later: the layer destroys this frame as the entry leaves.
            if (frame.entry.closing)
                Qt.callLater(frame.leave);
        }
    }

    Connections {
        target: frame.entry

        function onClosingChanged() {
            if (frame.content)
                frame.animateTo(0);
            else
                Qt.callLater(frame.leave);
        }
    }

    ZvBlurScrim {
        objectName: frame.sheet ? "sheetScrim" : "dialogScrim"
        anchors.fill: parent
        t: frame.t
        backdrop: frame.backdrop
        blur: frame.blurScrim
        takesInput: !frame.entry.closing
        label: frame.sheet ? L10n.dismiss : ""
        onTapped: frame.dismiss()
    }

    Loader {
        id: placement

        anchors.fill: parent
        enabled: !frame.entry.closing
        sourceComponent: frame.sheet ? sheetPlacement : dialogPlacement
    }

    Component {
        id: dialogPlacement

        Item {
            // The content is centred with 24 pixels around it.
            Item {
                id: dialogSlot

                objectName: "dialogContent"
                anchors.fill: parent
                anchors.margins: ZvTheme.space12
                opacity: frame.t
                scale: ZvTheme.reduceMotion ? 1 : 0.96 + 0.04 * frame.t

                Component.onCompleted: {
                    frame.showContent(dialogSlot);
                    if (frame.content)
                        frame.content.anchors.centerIn = dialogSlot;
                }
            }
        }
    }

    Component {
        id: sheetPlacement

        ZvSheetBody {
            id: sheetBody

            t: frame.t
            title: frame.entry.title
            contentImplicitHeight: frame.content ? frame.content.implicitHeight : 0
            onDismissRequested: frame.dismiss()

            Component.onCompleted: {
                frame.showContent(sheetBody.contentSlot);
                if (frame.content) {
                    frame.content.width = Qt.binding(() => sheetBody.contentSlot.width);
                    frame.content.height = Qt.binding(() => Math.min(frame.content.implicitHeight,
                                                                     sheetBody.contentSlot.height));
                }
            }
        }
    }
}
