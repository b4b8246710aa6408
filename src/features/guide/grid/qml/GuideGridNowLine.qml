import QtQuick
import Zelvo

// The current time across the guide grid: an accent line at `position` (in the grid's
// coordinates) from the grid's top down to `bottomInset` above its bottom, glowing, with the time
// in a pill at its top. Nothing shows while the time lies behind the channel column or past the
// grid's right edge. It takes no pointer input.
Item {
    id: line

    property real position
    property real channelWidth
    property real bottomInset
    property real pillTop
    property string time

    readonly property bool inView: position >= channelWidth && position <= width
    // Where the pill with the time lies, from the line's position.
    readonly property real pillFrom: -22
    readonly property real pillTo: pillFrom + pill.width

    Item {
        visible: line.inView
        anchors.fill: parent

        ZvShadow {
            x: line.position - 1
            width: 2
            height: Math.max(0, line.height - line.bottomInset)
            color: Qt.alpha(ZvTheme.accent, 0.8)
            blur: 12
        }

        Rectangle {
            objectName: "guideNowLine"
            x: line.position - 1
            width: 2
            height: Math.max(0, line.height - line.bottomInset)
            color: ZvTheme.accent
        }

        Rectangle {
            id: pill

            objectName: "guideNowPill"
            x: line.position + line.pillFrom
            y: line.pillTop
            width: pillText.width + 14
            height: 22
            radius: ZvTheme.radius5
            color: ZvTheme.accent

            ZvLabel {
                id: pillText

                objectName: "guideNowTime"
                x: 7
                anchors.verticalCenter: parent.verticalCenter
                text: line.time
                style: ZvTheme.text.caption.withWeight(800).withColor(ZvTheme.onAccent)
                readingDirection: Qt.LeftToRight
                maximumLineCount: 1
            }
        }
    }
}
