import QtQuick
import Zelvo

// Marks what is playing: three bars, 3 wide and 2 apart, standing on the bottom edge and each
// rising and falling once per 900 ms, 200 ms behind the bar before it. Under reduce motion they
// stand still at the heights of the middle of the loop. Announced as "Now playing".
Item {
    id: root

    // The height of the bars' box.
    property real size: 12
    property color color: ZvTheme.accent
    // The loop's value, 0 to 1 (0.5 while parked under reduce motion).
    readonly property alias phase: loop.value

    implicitWidth: bars.implicitWidth
    implicitHeight: size

    Accessible.role: Accessible.Indicator
    Accessible.name: L10n.nowPlaying

    ZvLoaderLoop {
        id: loop

        period: 900
        active: root.visible
        parkedUnderReducedMotion: true
    }

    Row {
        id: bars

        height: root.height
        spacing: ZvTheme.space1

        Repeater {
            model: 3

            Rectangle {
                required property int index

                objectName: "equalizerBar" + index
                y: bars.height - height
                width: 3
                height: ZvProgressMath.equalizerBarHeight(loop.value, index, bars.height)
                radius: ZvTheme.radius1
                color: root.color
            }
        }
    }
}
