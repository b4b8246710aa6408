import QtQuick
import Zelvo

// Which hero film shows: one bar per film, the current one long and bright.
Row {
    id: root

    property int count: 0
    property int current: 0
    property bool onImage: false

    spacing: ZvTheme.heroDotsSpacing
    Accessible.ignored: true

    Repeater {
        model: root.count

        Rectangle {
            required property int index

            width: index === root.current ? 22 : 8
            height: 4
            radius: ZvTheme.radius3
            color: index === root.current ? Qt.alpha(ZvTheme.white, 0.95) : Qt.alpha(ZvTheme.white, (root.onImage ? 77 : 71) / 255)

            Behavior on width {
                NumberAnimation {
                    duration: ZvTheme.durationMedium
                }
            }

            Behavior on color {
                ColorAnimation {
                    duration: ZvTheme.durationMedium
                }
            }
        }
    }
}
