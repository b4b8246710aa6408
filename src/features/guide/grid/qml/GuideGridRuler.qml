import QtQuick
import Zelvo

// The guide grid's top row: the day's name over the channel column, and beside it the grid's one
// horizontal scroll view (`view`) over the day's strip, with a tick and a local time every 30
// minutes from the day's midnight.
Item {
    id: ruler

    property GuideGridModel grid
    property guideMetrics metrics
    readonly property alias view: strip

    height: metrics.headerHeight

    Flickable {
        id: strip

        objectName: "guideRuler"
        x: ruler.metrics.channelWidth
        width: Math.max(0, ruler.width - x)
        height: ruler.height
        contentWidth: ruler.metrics.stripWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Repeater {
            model: ruler.grid ? ruler.grid.tickLabels : []

            delegate: Item {
                required property int index
                required property string modelData

                objectName: "guideRulerTick"
                x: index * 30 * ruler.metrics.pxPerMinute
                y: ruler.metrics.rulerLabelTop
                width: 1 + ruler.metrics.rulerLabelGap + label.width
                height: 14

                Rectangle {
                    width: 1
                    height: parent.height
                    color: Qt.alpha(ZvTheme.white, ruler.metrics.rulerTickAlpha)
                }

                ZvLabel {
                    id: label

                    objectName: "guideRulerLabel"
                    x: 1 + ruler.metrics.rulerLabelGap
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    style: ZvTheme.text.caption
                    readingDirection: Qt.LeftToRight
                    maximumLineCount: 1
                }
            }
        }
    }

    Item {
        width: ruler.metrics.channelWidth
        height: ruler.height

        ZvContentText {
            objectName: "guideDayLabel"
            x: ruler.metrics.rulerDayInset
            width: Math.max(0, parent.width - x - 6)
            anchors.verticalCenter: parent.verticalCenter
            text: ruler.grid ? ruler.grid.dayLabel : ""
            style: ZvTheme.text.caption.withColor(ZvTheme.textSecondary)
            alignment: ZvContentLayout.Left
            maxLines: 1
        }
    }
}
