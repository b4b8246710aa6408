import QtQuick
import Zelvo

// One channel of the guide grid: the channel's cell (number, logo and name wide; logo over number
// narrow) fixed at the left, and beside it the day's strip moved left by the grid's `offset`,
// holding the blocks of the programmes in view (GuideRowBlocks). The cell lies over the strip, so
// that blocks scrolled past it slide under it. A row the list keeps for reuse (`pooled`) follows
// nothing.
Item {
    id: row

    required property int index
    required property string channelId
    required property string name
    required property string number
    required property string logo
    property GuideGridModel grid
    property guideMetrics metrics
    // How far the strip is scrolled.
    property real offset
    property bool pooled: false
    // The row's blocks, also those out of view.
    readonly property GuideRowBlocks rowBlocks: blocks
    // Given once to every logo.
    property real devicePixelRatio: 1

    signal opened(var programme)
    // A block of the row took the keyboard's focus; where it lies on the strip.
    signal blockFocused(real left, real width)
    // An arrow key on the block `block` asks for a step (GuideGridBlock.stepAsked).
    signal stepAsked(int block, int columns, int rows)

    // Gives the keyboard's focus to `block`, which must be in view.
    function focusBlock(block) {
        const item = blockItems.itemAt(blocks.slotOf(block));
        if (item)
            item.forceActiveFocus(Qt.TabFocusReason);
    }

    height: metrics.rowHeight

    Item {
        id: strip

        objectName: "guideRowStrip"
        x: row.metrics.channelWidth - row.offset
        width: row.metrics.stripWidth
        height: row.height

        GuideRowBlocks {
            id: blocks

            grid: row.grid
            row: row.index
            scroll: row.offset
            viewWidth: Math.max(0, row.width - row.metrics.channelWidth)
            active: !row.pooled
        }

        ZvShadow {
            objectName: "guideBlockGlow"
            visible: blocks.selectionShown
            x: blocks.selectionLeft
            y: row.metrics.blockMargin
            z: blocks.selectionOrder - 0.5
            width: blocks.selectionWidth
            height: row.metrics.rowHeight - 2 * row.metrics.blockMargin
            radius: row.metrics.blockRadius
            color: ZvTheme.guideSelectedGlow
            blur: 24
        }

        Repeater {
            id: blockItems

            model: blocks

            delegate: GuideGridBlock {
                metrics: row.metrics
                onTap: row.opened(blocks.programmeAt(index))
                onFocusedByKeyboard: row.blockFocused(blockLeft, blockWidth)
                onStepAsked: (columns, rows) => row.stepAsked(blocks.blockInSlot(index), columns, rows)
            }
        }
    }

    Rectangle {
        id: cell

        objectName: "guideChannelCell"
        width: row.metrics.channelWidth
        height: row.height
        color: ZvTheme.guideChannelFill
        Accessible.role: Accessible.StaticText
        Accessible.name: row.number.length > 0 ? row.number + " " + row.name : row.name

        Loader {
            anchors.fill: parent
            sourceComponent: row.metrics.wide ? wideCell : narrowCell
        }

        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: ZvTheme.guideDivider
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: row.width
        height: 1
        color: ZvTheme.guideDivider
    }

    Component {
        id: wideCell

        Item {
            Row {
                x: 16
                width: parent.width - 32
                anchors.verticalCenter: parent.verticalCenter
                spacing: ZvTheme.space6

                ZvLabel {
                    width: 26
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.number
                    style: ZvTheme.text.numeric.withColor(ZvTheme.textMuted)
                    readingDirection: Qt.LeftToRight
                    maximumLineCount: 1
                    Accessible.ignored: true
                }

                ZvChannelLogo {
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.name
                    logo: row.logo
                    size: 38
                    devicePixelRatio: row.devicePixelRatio
                }

                ZvContentText {
                    objectName: "guideChannelName"
                    width: parent.width - 26 - 38 - 2 * parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.name
                    style: ZvTheme.text.titleSmall.withSize(13)
                    maxLines: 1
                    Accessible.ignored: true
                }
            }
        }
    }

    Component {
        id: narrowCell

        Item {
            Column {
                anchors.centerIn: parent
                spacing: ZvTheme.guideChannelCellSpacing

                ZvChannelLogo {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: row.name
                    logo: row.logo
                    size: 36
                    devicePixelRatio: row.devicePixelRatio
                }

                ZvLabel {
                    visible: row.number.length > 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: row.number
                    style: ZvTheme.text.numeric.withSize(10).withColor(ZvTheme.textMuted)
                    readingDirection: Qt.LeftToRight
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
            }
        }
    }
}
