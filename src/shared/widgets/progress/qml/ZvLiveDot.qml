import QtQuick
import Zelvo

// The pulsing live mark: a dot with a ring of its colour growing out of it to 1.8 times its size
// and fading, once per 1,600 ms. Under reduce motion only the still dot shows.
Item {
    id: root

    property real size: 8
    property color color: ZvTheme.accent
    // The loop's value, 0 to 1 (0.5 while parked under reduce motion).
    readonly property alias phase: loop.value

    implicitWidth: size
    implicitHeight: size

    ZvLoaderLoop {
        id: loop

        period: 1600
        active: root.visible
        parkedUnderReducedMotion: true
    }

    Rectangle {
        objectName: "liveDotPing"
        anchors.fill: parent
        visible: !ZvTheme.reduceMotion
        radius: width / 2
        color: root.color
        scale: ZvProgressMath.pingScale(loop.value)
        opacity: ZvProgressMath.pingOpacity(loop.value)
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.color
    }
}
