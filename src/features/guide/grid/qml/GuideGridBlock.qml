import QtQuick
import Zelvo

// One programme block of a guide row, in a slot of the row's GuideRowBlocks: placed on the day's
// strip, filled and bordered by its look (on air, upcoming, ended; selected), with its title (kept
// in view by `shift` while its start is scrolled away) over its time range. The title takes its
// own direction; the range reads left to right. A freed slot is hidden.
ZvPressable {
    id: block

    required property int index
    required property bool shown
    required property int order
    required property real blockLeft
    required property real blockWidth
    required property string title
    required property string range
    required property string label
    required property guideBlockLook look
    required property real shift
    property guideMetrics metrics
    readonly property bool keyboardFocused: interaction.focused

    // Tab or key navigation brought the focus here.
    signal focusedByKeyboard()
    // An arrow key asks for the block beside this one (`columns` −1 or 1) or for the one at the
    // same time in the row above or below (`rows` −1 or 1).
    signal stepAsked(int columns, int rows)

    objectName: "guideBlock"
    visible: shown
    x: blockLeft
    y: metrics.blockMargin
    z: order
    width: blockWidth
    height: metrics.rowHeight - 2 * metrics.blockMargin
    pressedScale: 0.98
    button: true
    semanticLabel: label
    onKeyboardFocusedChanged: {
        if (keyboardFocused)
            focusedByKeyboard();
    }
    Keys.onLeftPressed: stepAsked(-1, 0)
    Keys.onRightPressed: stepAsked(1, 0)
    Keys.onUpPressed: stepAsked(0, -1)
    Keys.onDownPressed: stepAsked(0, 1)

    GuideBlockFace {
        anchors.fill: parent
        look: block.look
        radius: block.metrics.blockRadius
    }

    // Made only while the block has the keyboard's focus.
    Loader {
        anchors.fill: parent
        active: block.interaction.focused
        sourceComponent: ZvFocusRing {
            radius: block.metrics.blockRadius
            shown: true
        }
    }

    Column {
        x: block.metrics.blockPadding + block.shift
        width: Math.max(0, block.width - x - block.metrics.blockPadding)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ZvTheme.guideBlockTextSpacing

        ZvContentText {
            objectName: "guideBlockTitle"
            width: parent.width
            text: block.title
            style: ZvTheme.text.titleSmall.withSize(13)
            color: block.look.title
            maxLines: 1
            renderType: Text.NativeRendering
            Accessible.ignored: true
        }

        ZvLabel {
            objectName: "guideBlockRange"
            width: parent.width
            clip: true
            text: block.range
            style: ZvTheme.text.caption
            color: block.look.time
            readingDirection: Qt.LeftToRight
            maximumLineCount: 1
            renderType: Text.NativeRendering
            Accessible.ignored: true
        }
    }
}
