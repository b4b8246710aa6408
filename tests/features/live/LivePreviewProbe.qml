import QtQuick
import Zelvo

// The selected channel's preview, now/next card and schedule as the live screen places them, on a
// ground of another colour than the page's, counting the preview's requests for full screen.
Rectangle {
    id: root

    property var channel
    property var nowNext
    property int fullScreenRequests: 0

    color: "#4A5A78"

    Column {
        width: parent.width
        spacing: 12

        LivePreview {
            objectName: "preview"
            width: parent.width
            channel: root.channel
            nowNext: root.nowNext
            onFullScreen: root.fullScreenRequests += 1
        }

        NowNextCard {
            objectName: "card"
            width: parent.width
            channel: root.channel
            nowNext: root.nowNext
        }

        LiveSchedule {
            objectName: "schedule"
            width: parent.width
            channel: root.channel
        }
    }
}
