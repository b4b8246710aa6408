import QtQuick
import Zelvo

// The hero's placeholder while the library loads: a picture block, then a title line and two
// text lines from the start edge.
Column {
    id: root

    spacing: 0

    ZvSkeleton {
        width: root.width
        height: Math.max(0, root.height - 18 - 22 - 10 - 12 - 10 - 12)
        radius: ZvTheme.radius12
    }

    Item {
        width: 1
        height: 18
    }

    ZvSkeleton {
        objectName: "heroSkeletonTitle"
        anchors.left: parent.left
        width: root.width * 0.6
        height: 22
        radius: ZvTheme.radius4
    }

    Item {
        width: 1
        height: 10
    }

    ZvSkeleton {
        anchors.left: parent.left
        width: root.width * 0.85
        height: 12
        radius: ZvTheme.radius4
    }

    Item {
        width: 1
        height: 10
    }

    ZvSkeleton {
        anchors.left: parent.left
        width: root.width * 0.7
        height: 12
        radius: ZvTheme.radius4
    }
}
