import QtQuick
import Zelvo

// A picture that drifts slowly: from scale 1.04 to 1.08 while moving up to 6 pixels towards the
// top left and back, 9 s each way on an ease-in-out curve, cut to its box. It moves only while
// `moving`, shown and motion is not reduced; stopped, it stands where it is (at the start for a
// new picture). `restart()` brings it back to the start.
Item {
    id: root

    property string source
    property bool moving: true
    property real progress: 0
    readonly property bool running: moving && visible && !ZvTheme.reduceMotion

    function restart() {
        drift.stop();
        progress = 0;
        if (running)
            drift.start();
    }

    clip: true

    ZvImage {
        objectName: "panZoomPicture"
        anchors.fill: parent
        source: root.source
        transform: [
            Scale {
                origin.x: root.width / 2
                origin.y: root.height / 2
                xScale: 1.04 + 0.04 * root.progress
                yScale: 1.04 + 0.04 * root.progress
            },
            Translate {
                x: -0.015 * root.progress * 400
                y: -0.01 * root.progress * 600
            }
        ]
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
