import QtQuick
import Zelvo

// The layer above the pages that shows the open dialogs and sheets, bottom to top, and the snack
// messages above them all. The root view and the screen tests' stage each put one over their
// content:
//
//   ZvOverlayLayer { anchors.fill: parent; backdrop: pages }
//
// Open overlays with ZvOverlays.showDialog and showSheet. `backdrop` is what the scrims blur (never
// an ancestor of the layer); `blurScrim` switches the blur off, leaving the tint.
ZvOverlayLayerBase {
    id: overlayLayer

    property Item backdrop
    property bool blurScrim: true
    // A dialog or a sheet is open (or still animating away).
    readonly property bool showing: overlays.count > 0

    Repeater {
        id: overlays

        model: overlayLayer.model

        ZvOverlayFrame {
            required property int index
            required entry

            width: overlayLayer.width
            height: overlayLayer.height
            topmost: index === overlays.count - 1
            stack: overlayLayer.model
            backdrop: overlayLayer.backdrop
            blurScrim: overlayLayer.blurScrim
        }
    }

    // Last, so that snacks show above dialogs and sheets.
    ZvSnackLayer {
        anchors.fill: parent
    }
}
