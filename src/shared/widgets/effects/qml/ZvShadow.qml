import QtQuick
import Zelvo

// A box shadow of the shape it fills: placed behind the shape (declared before it) with
// anchors.fill on the same box. It draws outside its own bounds.
//
//   ZvShadow { anchors.fill: card; radius: 16; color: ZvTheme.dialogShadow; offsetY: 12; blur: 28; spread: -12 }
//
// A glow is a shadow without offset. Without blur the shadow is its shape, a plain rounded
// rectangle; with blur it is a picture drawn once per shape, blur and colour and shared, as a
// nine-patch, by every box with the same corners. A shape that paints every pixel of its rounded
// box (opaqueShape) hides most of its shadow: drawn by a graphics API, the shadow then leaves that
// part out, blending about half as many pixels for the same picture. Such a shadow, `batched`
// inside a ZvShadowBatch, is drawn by the batch with its neighbours' shadows, before them all.
Item {
    id: shadow

    // The shape's corner radius (height / 2 for a pill or a circle).
    property real radius: 0
    property color color: ZvTheme.black
    property real offsetX: 0
    property real offsetY: 0
    // A box shadow's blur; a `sigma` of 0 or more is used as given instead.
    property real blur: 0
    property real sigma: -1
    // Grows (or, negative, shrinks) the shape and its radius before blurring.
    property real spread: 0
    // Whether the shape paints every pixel of its box but for its rounded corners.
    property bool opaqueShape: false
    // Whether a ZvShadowBatch around the shadow may draw it: only while nothing between them
    // moves, scales or fades it.
    property bool batched: false

    readonly property bool hollow: opaqueShape && ZvEffects.drawsHollowShadows

    readonly property zvShadowLayout layout: ZvEffects.shadowLayout(width, height, radius, blur,
                                                                   sigma, spread, color)

    Rectangle {
        objectName: "shadowShape"
        visible: shadow.layout.solid
        x: shadow.layout.shape.x + shadow.offsetX
        y: shadow.layout.shape.y + shadow.offsetY
        width: shadow.layout.shape.width
        height: shadow.layout.shape.height
        radius: shadow.layout.radius
        color: shadow.color
    }

    BorderImage {
        objectName: "shadowPicture"
        smooth: false
        visible: !shadow.hollow && shadow.layout.source.length > 0
        x: shadow.layout.picture.x + shadow.offsetX
        y: shadow.layout.picture.y + shadow.offsetY
        width: shadow.layout.picture.width
        height: shadow.layout.picture.height
        source: shadow.hollow ? "" : shadow.layout.source
        border.left: shadow.layout.horizontalBorder
        border.right: shadow.layout.horizontalBorder
        border.top: shadow.layout.verticalBorder
        border.bottom: shadow.layout.verticalBorder
    }

    ZvHollowShadow {
        objectName: "hollowShadowPicture"
        visible: shadow.hollow && shadow.layout.source.length > 0
        x: shadow.layout.picture.x + shadow.offsetX
        y: shadow.layout.picture.y + shadow.offsetY
        width: shadow.layout.picture.width
        height: shadow.layout.picture.height
        layout: shadow.layout
        // The shape's box, where the picture would lie without its offset.
        opaqueShape: Qt.rect(-x, -y, shadow.width, shadow.height)
        opaqueRadius: shadow.radius
        batched: shadow.batched
    }
}
