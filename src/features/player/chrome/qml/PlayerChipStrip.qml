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
// edge fades out, so a chip cut by the edge reads as more to scroll to: through a shader where the
// renderer runs shaders, else (the software renderer) in steps, each a slice of the strip's
// picture a little fainter than the one before it. A chip that takes the keyboard focus is
// scrolled into view.
// The scrolling area reaches past the box by a focus ring's width on every side, so that the
// ring of a chip at the box's edge is drawn whole; the chips themselves keep to the box.
Item {
    id: root

    default property alias chips: row.data
    // How far the strip is scrolled from its start.
    property real scrolled: 0
    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property real ringOutset: ZvTheme.focusRingGap + ZvTheme.focusRingWidth
    readonly property real scrollRange: Math.max(0, row.width - width)
    readonly property bool moreOnLeft: flickable.contentX > 0.5
    readonly property bool moreOnRight: flickable.contentX < scrollRange - 0.5
    readonly property real fadeWidth: 32
    readonly property bool cut: moreOnLeft || moreOnRight
    readonly property bool fades: cut && GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
    readonly property bool fadesInSteps: cut && GraphicsInfo.api === GraphicsInfo.Software
    readonly property int fadeSteps: 8

    implicitWidth: row.width
    implicitHeight: row.height

    function place() {
        const fromLeft = mirrored ? scrollRange - scrolled : scrolled;
        flickable.contentX = Math.max(0, Math.min(fromLeft, scrollRange));
    }

    function keepScrolled() {
        scrolled = mirrored ? scrollRange - flickable.contentX : flickable.contentX;
    }

    // Scrolls as little as shows `chip` whole with its focus ring.
    function reveal(chip) {
        flickable.contentX = ZvSelectionLooks.revealScroll(flickable.contentX, flickable.width, flickable.contentWidth, row.x + chip.x - ringOutset, chip.width + 2 * ringOutset);
        keepScrolled();
    }

    onScrollRangeChanged: place()
    onMirroredChanged: place()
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

    Flickable {
        id: flickable

        x: -root.ringOutset
        y: -root.ringOutset
        width: root.width + 2 * root.ringOutset
        height: root.height + 2 * root.ringOutset
        contentWidth: Math.max(width, row.width + 2 * root.ringOutset)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: row.width > root.width
        clip: true
        onMovementEnded: root.keepScrolled()

        Row {
            id: row

            x: root.mirrored ? flickable.contentWidth - width - root.ringOutset : root.ringOutset
            y: root.ringOutset
            spacing: ZvTheme.space4
        }

        layer.enabled: root.fades
        layer.effect: ShaderEffect {
            // The strip's picture, given by the layer.
            property var source
            readonly property real leftFade: root.moreOnLeft ? Math.min(0.5, root.fadeWidth / flickable.width) : 0
            readonly property real rightFade: root.moreOnRight ? Math.min(0.5, root.fadeWidth / flickable.width) : 0

            fragmentShader: "qrc:/qt/qml/Zelvo/shaders/edge_fade.frag.qsb"
        }
    }

    // One slice of the strip's picture: the part of the scrolling area from `from`, `span` wide.
    component Slice: ShaderEffectSource {
        property real from
        property real span

        x: from
        width: span
        height: flickable.height
        sourceItem: flickable
        sourceRect: Qt.rect(from, 0, span, flickable.height)
    }

    // The faded edges in steps, for a renderer without shaders: the strip shows through its
    // slices, the middle one whole and those towards a faded edge ever fainter. The strip itself
    // takes the pointer and the keys as ever.
    Item {
        readonly property real step: Math.min(root.fadeWidth, flickable.width / 2) / root.fadeSteps
        readonly property real leftFaded: root.moreOnLeft ? step * root.fadeSteps : 0
        readonly property real rightFaded: root.moreOnRight ? step * root.fadeSteps : 0

        objectName: "chipStripSlices"
        x: flickable.x
        y: flickable.y
        width: flickable.width
        height: flickable.height
        visible: root.fadesInSteps

        Slice {
            from: parent.leftFaded
            span: parent.width - parent.leftFaded - parent.rightFaded
            sourceItem: root.fadesInSteps ? flickable : null
            hideSource: true
        }

        Repeater {
            model: root.fadesInSteps && root.moreOnLeft ? root.fadeSteps : 0

            Slice {
                required property int index

                from: index * parent.step
                span: parent.step
                opacity: (index + 0.5) / root.fadeSteps
            }
        }

        Repeater {
            model: root.fadesInSteps && root.moreOnRight ? root.fadeSteps : 0

            Slice {
                required property int index

                from: parent.width - (index + 1) * parent.step
                span: parent.step
                opacity: (index + 0.5) / root.fadeSteps
            }
        }
    }
}
