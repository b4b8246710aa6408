import QtQuick
import Zelvo

// A picture that drifts slowly: from scale 1.04 to 1.08 while moving up to 6 pixels towards the
// top left and back, 9 s each way on an ease-in-out curve, cut to its box with corners of
// `radius`. It moves only while `moving`, shown and motion is not reduced; stopped, it stands
// where it is (at the start for a new picture). `restart()` brings it back to the start. It moves
// by visible steps (PanZoomDrift), so the window draws a frame only when the picture has moved.
//
// The picture is drawn into a texture once it changes, and the drift moves that texture within
// the cut (ZvRoundedClip): a frame draws the box once. Where no shaders run, the picture itself
// drifts, cut square.
Item {
    id: root

    property string source
    property bool moving: true
    property real radius: 0
    readonly property bool running: moving && visible && !ZvTheme.reduceMotion
    // Whether it paints every pixel of its box but for the corners (ZvImage's `opaque`).
    readonly property bool opaque: picture.opaque
    readonly property real zoom: drift.zoom
    readonly property point shift: drift.shift

    function restart() {
        drift.restart();
    }

    clip: !cut.cuts

    ZvImage {
        id: picture

        objectName: "panZoomPicture"
        anchors.fill: parent
        source: root.source
        transform: [
            Scale {
                origin.x: root.width / 2
                origin.y: root.height / 2
                xScale: cut.cuts ? 1 : root.zoom
                yScale: cut.cuts ? 1 : root.zoom
            },
            Translate {
                x: cut.cuts ? 0 : root.shift.x
                y: cut.cuts ? 0 : root.shift.y
            }
        ]
    }

    ZvRoundedClip {
        id: cut

        anchors.fill: parent
        // A hidden picture (a film not shown) lets its texture go.
        source: root.visible ? picture : null
        radius: root.radius
        zoom: root.zoom
        shift: root.shift
    }

    PanZoomDrift {
        id: drift

        running: root.running
        duration: ZvTheme.heroPanZoomDuration
        box: Qt.size(root.width, root.height)
        devicePixelRatio: root.Screen.devicePixelRatio
    }
}
