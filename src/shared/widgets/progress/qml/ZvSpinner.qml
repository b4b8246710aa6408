import QtQuick
import Zelvo

// A small spinner: three quarters of a ring with flat ends, turning once every 900 ms. Drawn once
// (again only for a new colour, stroke or size) and turned; it keeps moving under reduce motion.
// Announced as "Loading".
Item {
    id: root

    property real size: 20
    property real strokeWidth: 2
    property color color: ZvTheme.accent
    // The loop's value, 0 to 1.
    readonly property alias phase: loop.value

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Indicator
    Accessible.name: L10n.loading

    ZvLoaderLoop {
        id: loop

        period: 900
        active: root.visible
    }

    Canvas {
        id: arc

        objectName: "spinnerArc"
        anchors.fill: parent
        rotation: ZvProgressMath.turnDegrees(loop.value, 1)
        onCanvasSizeChanged: requestPaint()
        onPaint: {
            const context = getContext("2d");
            context.reset();
            context.lineWidth = root.strokeWidth;
            context.lineCap = "butt";
            context.strokeStyle = root.color;
            context.beginPath();
            const start = Math.PI / 4;
            context.arc(width / 2, height / 2, (Math.min(width, height) - root.strokeWidth) / 2, start, start + 3 * Math.PI / 2, false);
            context.stroke();
        }
    }

    onColorChanged: arc.requestPaint()
    onStrokeWidthChanged: arc.requestPaint()
}
