import QtQuick
import Zelvo

// The loader for full waits: a faint ring with an accent arc going round it eight times per
// 8-second loop and a glowing satellite going round just outside it five times. Its parts are
// drawn once and only turned; it keeps moving under reduce motion. Announced as "Loading".
Item {
    id: root

    property real size: 56
    // The loop's value, 0 to 1.
    readonly property alias phase: loop.value

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Indicator
    Accessible.name: L10n.loading

    ZvLoaderLoop {
        id: loop

        period: 8000
        active: root.visible
    }

    Rectangle {
        objectName: "orbitTrack"
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: Qt.alpha(ZvTheme.white, 0.1)
    }

    Canvas {
        objectName: "orbitArc"
        anchors.fill: parent
        rotation: ZvProgressMath.turnDegrees(loop.value, 8)
        onCanvasSizeChanged: requestPaint()
        onPaint: {
            const context = getContext("2d");
            context.reset();
            context.lineWidth = 2;
            context.strokeStyle = ZvTheme.accent;
            context.beginPath();
            context.arc(width / 2, height / 2, width / 2 - 1, -3 * Math.PI / 4, -Math.PI / 4, false);
            context.stroke();
        }
    }

    // Turns about the loader's centre; the satellite stands straight above it at the start.
    Item {
        objectName: "orbitSatellite"
        anchors.fill: parent
        rotation: ZvProgressMath.turnDegrees(loop.value, 5)

        Item {
            id: satellite

            readonly property real centreY: root.height / 2 - (root.height / 2 + 0.5)

            x: root.width / 2 - 6
            y: centreY - 6
            width: 12
            height: 12

            ZvShadow {
                anchors.fill: parent
                radius: ZvTheme.radius4
                color: Qt.alpha(ZvTheme.accent, 0.5)
                sigma: 6
            }

            Rectangle {
                anchors.centerIn: parent
                width: 7
                height: 7
                radius: width / 2
                color: ZvTheme.accent
            }
        }
    }
}
