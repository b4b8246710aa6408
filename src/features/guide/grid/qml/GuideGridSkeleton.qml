import QtQuick
import Zelvo

// The guide grid while its first programmes load: ten still rows, each a channel cell with a
// logo placeholder and three programme placeholders of varied widths.
Column {
    id: skeleton

    property guideMetrics metrics

    objectName: "guideSkeleton"

    Repeater {
        model: 10

        delegate: Item {
            id: placeholderRow

            required property int index

            objectName: "guideSkeletonRow"
            width: skeleton.width
            height: skeleton.metrics.rowHeight - 8 + 1

            Rectangle {
                width: skeleton.metrics.channelWidth
                height: skeleton.metrics.rowHeight - 8
                color: ZvTheme.guideChannelFill

                ZvSkeleton {
                    anchors.centerIn: parent
                    width: 34
                    height: 34
                    radius: ZvTheme.radius6
                }
            }

            Row {
                x: skeleton.metrics.channelWidth + 4
                y: 6
                width: Math.max(0, placeholderRow.width - x - 4)
                height: skeleton.metrics.rowHeight - 8 - 12
                spacing: ZvTheme.space2

                ZvSkeleton {
                    id: first

                    objectName: "guideSkeletonBlock"
                    width: (37 * placeholderRow.index) % 90 + 60
                    height: parent.height
                    radius: ZvTheme.radius6
                }

                ZvSkeleton {
                    id: second

                    objectName: "guideSkeletonBlock"
                    width: (53 * placeholderRow.index) % 110 + 80
                    height: parent.height
                    radius: ZvTheme.radius6
                }

                ZvSkeleton {
                    objectName: "guideSkeletonBlock"
                    width: Math.max(0, parent.width - first.width - second.width - 2 * parent.spacing)
                    height: parent.height
                    radius: ZvTheme.radius6
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: ZvTheme.guideDivider
            }
        }
    }
}
