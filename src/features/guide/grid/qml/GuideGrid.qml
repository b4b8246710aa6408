import QtQuick
import QtQuick.Window
import Zelvo

// The guide's time grid for one day, filling its area: the ruler (the day's name and the times,
// the grid's one horizontal scroll view), a divider and the body: while the day's first programmes
// load a still placeholder, then with programmes one row per channel with the blocks in view and,
// on today, the now line over it all; without programmes nothing (the screen shows its empty
// state, below `bodyTop`). It lays out left to right in both languages; only the texts of
// programmes and channels take their own direction.
//
// Rows are made as they scroll into view and reused; each row draws its strip of the day moved by
// the ruler's offset, so one scroll moves every row. A horizontal drag on the rows moves the
// offset with the pointer and lets it glide on with the release's speed; a vertical drag scrolls
// the rows. A sideways wheel (or Shift with the wheel) over the rows moves the time half an hour a
// notch, a plain wheel scrolls the channels. A block that takes the keyboard's focus is scrolled
// into view, sideways and up or down; the arrow keys move the focus to the block before or after
// it, or to the block at the same time in the row above or below. A tapped block becomes the model's selection and is handed
// on by programmeOpened.
// The grid jumps to now once in its life, when the day's programmes first arrive (also when
// there are none); later days keep the offset.
//
//   GuideGrid {
//       anchors.fill: parent
//       model: GuideGridModel { day: screen.day; categoryIds: screen.categoryIds; wide: screen.wide }
//       now: screen.now
//       bottomInset: ZvChromeInsets.bottom
//       onProgrammeOpened: programme => screen.open(programme)
//   }
Item {
    id: root

    required property GuideGridModel model
    // The shared clock's time; the blocks' states and the now line follow it.
    property date now
    // The room the window's chrome takes at the bottom: the rows scroll clear of it and the now line
    // stops above it.
    property real bottomInset: 0
    readonly property guideMetrics metrics: model.metrics
    // How far the day's strip is scrolled.
    readonly property real offset: ruler.view.contentX
    readonly property real maxOffset: Math.max(0, ruler.view.contentWidth - ruler.view.width)
    // Where the body starts, under the ruler and its divider.
    readonly property real bodyTop: body.y
    readonly property bool showsRows: !model.loading && model.hasProgrammes
    // Whether the grid has made its one jump to now.
    property bool jumpedToNow: false

    signal programmeOpened(var programme)

    // Scrolls the strip so that now stands the metrics' lead minutes from the left: over 420 ms
    // when `animate`, else at once.
    function scrollToNow(animate) {
        toNow.stop();
        ruler.view.cancelFlick();
        const target = model.nowOffset(maxOffset);
        if (animate) {
            toNow.to = target;
            toNow.start();
        } else {
            ruler.view.contentX = target;
        }
    }

    function jumpToNowOnce() {
        if (jumpedToNow || model.loading)
            return;
        jumpedToNow = true;
        Qt.callLater(scrollToNow, false);
    }

    // Moves the strip by `pixels` (a touchpad's), else by half an hour for each notch of `angle`;
    // positive values go back in time.
    function wheelTime(angle, pixels) {
        const step = pixels !== 0 ? pixels : angle / 120 * 30 * metrics.pxPerMinute;
        moveStripTo(ruler.view.contentX - step);
    }

    function moveStripTo(x) {
        toNow.stop();
        ruler.view.cancelFlick();
        ruler.view.contentX = Math.max(0, Math.min(maxOffset, x));
    }

    // Brings the block from `left` to `left` + `width` on the strip of row `index` into view, the
    // block's start first when it is wider than the view.
    function showBlock(index, left, width) {
        const x = ruler.view.contentX;
        const shown = ruler.view.width;
        if (left < x)
            moveStripTo(left - metrics.blockGap);
        else if (left + width > x + shown)
            moveStripTo(Math.min(left - metrics.blockGap, left + width + metrics.blockGap - shown));
        rows.positionViewAtIndex(index, ListView.Contain);
    }

    // Moves the keyboard's focus from `block` of the row `row` (at `index`) to the block beside it
    // (`columns`) or to the block of the row above or below (`steps`) at the time of the shown
    // part of `block`.
    function stepFocus(row, index, block, columns, steps) {
        let target = row;
        let targetIndex = index;
        let next = -1;
        if (columns !== 0) {
            next = row.rowBlocks.blockBeside(block, columns);
        } else {
            targetIndex = index + steps;
            if (targetIndex < 0 || targetIndex >= rows.count)
                return;
            const left = row.rowBlocks.leftOf(block);
            const shownLeft = Math.max(left, ruler.view.contentX);
            const shownRight = Math.min(left + row.rowBlocks.widthOf(block), ruler.view.contentX + ruler.view.width);
            rows.positionViewAtIndex(targetIndex, ListView.Contain);
            target = rows.itemAtIndex(targetIndex);
            if (target)
                next = target.rowBlocks.blockNear((shownLeft + shownRight) / 2);
        }
        if (next < 0)
            return;
        showBlock(targetIndex, target.rowBlocks.leftOf(next), target.rowBlocks.widthOf(next));
        target.focusBlock(next);
    }

    function open(programme) {
        model.select(programme);
        programmeOpened(programme);
    }

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: jumpToNowOnce()

    Binding {
        target: root.model
        property: "now"
        value: root.now
    }

    Connections {
        function onProgrammesChanged() {
            root.jumpToNowOnce();
        }

        target: root.model
    }

    NumberAnimation {
        id: toNow

        target: ruler.view
        property: "contentX"
        duration: ZvTheme.durationSlow
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZvTheme.standardCurve
    }

    GuideGridRuler {
        id: ruler

        width: root.width
        grid: root.model
        metrics: root.metrics
        coveredFrom: nowLine.visible && nowLine.inView ? root.model.nowPosition + nowLine.pillFrom : 0
        coveredTo: nowLine.visible && nowLine.inView ? root.model.nowPosition + nowLine.pillTo : 0
    }

    Rectangle {
        id: divider

        anchors.top: ruler.bottom
        width: root.width
        height: 1
        color: ZvTheme.guideDivider
    }

    Item {
        id: body

        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: root.width

        GuideGridSkeleton {
            visible: root.model.loading
            width: parent.width
            metrics: root.metrics
        }

        ListView {
            id: rows

            objectName: "guideRows"
            anchors.fill: parent
            visible: root.showsRows
            model: root.model.rows
            clip: true
            cacheBuffer: 0
            reuseItems: true
            currentIndex: -1
            keyNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            bottomMargin: root.bottomInset + (root.metrics.wide ? ZvTheme.guideWideBottomRoom : ZvTheme.space12)
            Accessible.role: Accessible.List
            // No row is current, so that none is held back when it leaves the view; new rows would
            // make the first one current.
            onCountChanged: currentIndex = -1

            delegate: GuideGridRow {
                id: gridRow

                objectName: "guideRow"
                width: ListView.view.width
                grid: root.model
                metrics: root.metrics
                offset: root.offset
                devicePixelRatio: rows.devicePixelRatio
                onOpened: programme => root.open(programme)
                onBlockFocused: (left, width) => root.showBlock(index, left, width)
                onStepAsked: (block, columns, steps) => root.stepFocus(gridRow, index, block, columns, steps)
                ListView.onPooled: {
                    pooled = true;
                    visible = false;
                }
                ListView.onReused: {
                    pooled = false;
                    visible = true;
                }
            }

            // It lets every wheel on to the list, which scrolls only up and down: a handler stays
            // active for a moment after its last wheel and would take a plain wheel meanwhile.
            WheelHandler {
                objectName: "guideRowsSidewaysWheel"
                target: null
                orientation: Qt.Horizontal
                blocking: false
                onWheel: event => root.wheelTime(event.angleDelta.x, event.pixelDelta.x)
            }

            WheelHandler {
                objectName: "guideRowsShiftWheel"
                target: null
                acceptedModifiers: Qt.ShiftModifier
                onWheel: event => root.wheelTime(event.angleDelta.y, event.pixelDelta.y)
            }

            // Asked once here for every row's logos.
            readonly property real devicePixelRatio: Screen.devicePixelRatio
        }

        DragHandler {
            id: drag

            // The drag's translation at its last move, and its speed.
            property real lastX: 0
            property real speed: 0

            objectName: "guideRowsDrag"
            target: null
            enabled: root.showsRows
            yAxis.enabled: false
            onActiveChanged: {
                if (active) {
                    toNow.stop();
                    ruler.view.cancelFlick();
                    lastX = 0;
                    speed = 0;
                } else {
                    ruler.view.flick(speed, 0);
                }
            }
            onTranslationChanged: {
                if (!active)
                    return;
                const delta = translation.x - lastX;
                lastX = translation.x;
                ruler.view.contentX = Math.max(0, Math.min(root.maxOffset, ruler.view.contentX - delta));
            }
            onCentroidChanged: {
                if (active)
                    speed = centroid.velocity.x;
            }
        }
    }

    GuideGridNowLine {
        id: nowLine

        anchors.fill: parent
        visible: root.showsRows && root.model.showsToday
        position: root.model.nowPosition + root.metrics.channelWidth - root.offset
        channelWidth: root.metrics.channelWidth
        bottomInset: root.bottomInset
        pillTop: root.metrics.nowPillTop
        time: Fmt.clock(root.model.now)
    }
}
