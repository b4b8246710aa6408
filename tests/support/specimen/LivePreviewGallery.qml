import QtQuick
import Zelvo

// The live screen's views of the selected channel: the preview playing a generated clip (paused
// on its picture, red over blue), the now/next card and the short schedule; side by side in a
// wide window, one under the other in a narrow one.
Rectangle {
    id: root

    property var channel
    property var nowNext
    property bool favorite: false
    readonly property bool wide: width >= 840

    color: ZvTheme.background

    Flickable {
        anchors.fill: parent
        contentHeight: layout.height + 48
        Accessible.ignored: true

        Item {
            id: layout

            x: 24
            y: 24
            width: root.width - 48
            height: root.wide ? Math.max(mainColumn.height, sideColumn.height) : mainColumn.height

            Column {
                id: mainColumn

                anchors.left: parent.left
                width: root.wide ? parent.width - 24 - sideColumn.width : parent.width
                spacing: 20

                LivePreview {
                    objectName: "galleryPreview"
                    width: parent.width
                    channel: root.channel
                    nowNext: root.nowNext
                    radius: root.wide ? 22 : 20
                    active: false
                }

                NowNextCard {
                    objectName: "galleryNowNext"
                    width: parent.width
                    channel: root.channel
                    nowNext: root.nowNext
                    favorite: root.favorite
                }

                Item {
                    width: parent.width
                    height: narrowSchedule.implicitHeight
                    visible: !root.wide

                    LiveSchedule {
                        id: narrowSchedule

                        objectName: "gallerySchedule"
                        width: parent.width
                        channel: root.channel
                    }
                }
            }

            Column {
                id: sideColumn

                anchors.right: parent.right
                width: root.wide ? 420 : 0
                visible: root.wide
                spacing: 20

                LiveSchedule {
                    objectName: "galleryWideSchedule"
                    width: parent.width
                    channel: root.channel
                }
            }
        }
    }
}
