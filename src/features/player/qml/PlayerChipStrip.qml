import QtQuick
import QtQuick.Window
import Zelvo

// The player's chips in a row, 8 apart from the start, that scrolls sideways when it is wider
// than its box:
//
//   PlayerChipStrip { width: parent.width; PlayerChip { ... } PlayerChip { ... } }
//
// It opens at its first chip (the right end when mirrored) and keeps the distance scrolled from
// there when a chip's label changes or the box is resized. On each side where more chips lie the
// edge fades out, so a chip cut by the edge reads as more to scroll to; with the software
// renderer the edges stay sharp. A chip that takes the keyboard focus is scrolled into view.
Flickable {
    id: root

    default property alias chips: row.data
    // How far the strip is scrolled from its start.
    property real scrolled: 0
    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property real scrollRange: Math.max(0, contentWidth - width)
    readonly property bool moreOnLeft: contentX > 0.5
    readonly property bool moreOnRight: contentX < scrollRange - 0.5
    readonly property real fadeWidth: 32
    readonly property bool fades: (moreOnLeft || moreOnRight) && GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown

    implicitWidth: row.width
    implicitHeight: row.height
    contentWidth: Math.max(width, row.width)
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: row.width > width
    clip: true

    function place() {
        const fromLeft = mirrored ? scrollRange - scrolled : scrolled;
        contentX = Math.max(0, Math.min(fromLeft, scrollRange));
    }

    function keepScrolled() {
        scrolled = mirrored ? scrollRange - contentX : contentX;
    }

    // Scrolls as little as shows `chip` whole.
    function reveal(chip) {
        contentX = ZvSelectionLooks.revealScroll(contentX, width, contentWidth, row.x + chip.x, chip.width);
        keepScrolled();
    }

    onScrollRangeChanged: place()
    onMirroredChanged: place()
    onMovementEnded: keepScrolled()
    Component.onCompleted: place()

    Connections {
        target: root.Window.window

        function onActiveFocusItemChanged() {
            for (let item = root.Window.activeFocusItem; item; item = item.parent) {
                if (item.parent === row) {
                    root.reveal(item);
                    return;
                }
            }
        }
    }

    Row {
        id: row

        x: root.mirrored ? root.contentWidth - width : 0
        spacing: 8
    }

    layer.enabled: fades
    layer.effect: ShaderEffect {
        // The strip's picture, given by the layer.
        property var source
        readonly property real leftFade: root.moreOnLeft ? Math.min(0.5, root.fadeWidth / root.width) : 0
        readonly property real rightFade: root.moreOnRight ? Math.min(0.5, root.fadeWidth / root.width) : 0

        fragmentShader: "qrc:/qt/qml/Zelvo/shaders/edge_fade.frag.qsb"
    }
}
