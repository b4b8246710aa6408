import QtQuick
import Zelvo

// The rails' placeholder while the library loads: a title bar over a row of poster blocks, both
// from the start edge.
Column {
    id: root

    property real inset: 20

    topPadding: ZvTheme.space4
    spacing: ZvTheme.space6

    ZvSkeleton {
        objectName: "railSkeletonTitle"
        anchors.left: parent.left
        anchors.leftMargin: root.inset
        width: (root.width - 2 * root.inset) * 0.4
        height: 16
        radius: ZvTheme.radius4
    }

    Item {
        width: root.width
        height: 144
        clip: true

        Row {
            objectName: "railSkeletonPosters"
            anchors.left: parent.left
            anchors.leftMargin: root.inset
            spacing: ZvTheme.space5

            Repeater {
                model: 8

                ZvSkeleton {
                    width: 96
                    height: 144
                    radius: ZvTheme.radius8
                }
            }
        }
    }
}
