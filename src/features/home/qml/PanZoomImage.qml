import QtQuick
import Zelvo

// A picture that drifts slowly: from scale 1.04 to 1.08 while moving up to 6 pixels towards the
// top left and back, 9 s each way on an ease-in-out curve, cut to its box with corners of
// `radius`. It moves only while `moving`, shown and motion is not reduced; stopped, it stands
// where it is (at the start for a new picture). `restart()` brings it back to the start.
//
// The picture is drawn into a texture once it changes, and the drift moves that texture within
// the cut (ZvRoundedClip): a frame draws the box once. Where no shaders run, the picture itself
// drifts, cut square.
Item {
    id: root

    property string source
    property bool moving: true
    property real progress: 0
    property real radius: 0
    readonly property bool running: moving && visible && !ZvTheme.reduceMotion
    // Whether it paints every pixel of its box but for the corners (ZvImage's `opaque`).
    readonly property bool opaque: picture.opaque
    readonly property real zoom: 1.04 + 0.04 * progress
    readonly property point shift: Qt.point(-0.015 * progress * 400, -0.01 * progress * 600)

    function restart() {
        drift.stop();
        progress = 0;
        if (running)
            drift.start();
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

    SequentialAnimation {
        id: drift

        running: root.running
        loops: Animation.Infinite

        NumberAnimation {
            target: root
            property: "progress"
            to: 1
            duration: ZvTheme.heroPanZoomDuration
            easing.type: Easing.Bezier
            easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        }

        NumberAnimation {
            target: root
            property: "progress"
            to: 0
            duration: ZvTheme.heroPanZoomDuration
            easing.type: Easing.Bezier
            easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        }
    }
}
