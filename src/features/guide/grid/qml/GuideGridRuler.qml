import QtQuick
import Zelvo

// The guide grid's top row: the day's name over the channel column, and beside it the grid's one
// horizontal scroll view (`view`) over the day's strip, with a tick and a local time every 30
// minutes from the day's midnight. A time that would be cut, by the channel column or by what lies
// over the strip from `coveredFrom` to `coveredTo` (the now line's pill), is not shown.
Item {
    id: ruler

    property GuideGridModel grid
    property guideMetrics metrics
    readonly property alias view: strip
    // Where the strip is covered, in its own coordinates; nowhere while they are equal.
    property real coveredFrom: 0
    property real coveredTo: 0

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

                    readonly property real fromX: parent.x + x
                    readonly property real toX: fromX + width

                    objectName: "guideRulerLabel"
                    visible: fromX >= strip.contentX && (toX <= ruler.coveredFrom || fromX >= ruler.coveredTo)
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

        // The narrow column is too short for some languages' names of the day on one line.
        ZvContentText {
            objectName: "guideDayLabel"
            x: ruler.metrics.rulerDayInset
            width: Math.max(0, parent.width - x - 6)
            anchors.verticalCenter: parent.verticalCenter
            text: ruler.grid ? ruler.grid.dayLabel : ""
            style: ZvTheme.text.caption.withColor(ZvTheme.textSecondary)
            alignment: ZvContentLayout.Left
            maxLines: ruler.metrics.wide ? 1 : 2
        }
    }
}
