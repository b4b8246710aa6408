import QtQuick
import Zelvo

// The rails' placeholder while the library loads: a title bar over a row of poster blocks.
Column {
    id: root

    property real inset: 20

    topPadding: 8
    spacing: 12

    ZvSkeleton {
        x: root.inset
        width: (root.width - 2 * root.inset) * 0.4
        height: 16
        radius: 6
    }

    Item {
        width: root.width
        height: 144
        clip: true

        Row {
            x: root.inset
            spacing: 10

            Repeater {
                model: 8

                ZvSkeleton {
                    width: 96
                    height: 144
                    radius: 14
                }
            }
        }
    }
}
