import QtQuick
import Zelvo

// A box shadow of the shape it fills: placed behind the shape (declared before it) with
// anchors.fill on the same box. It draws outside its own bounds.
//
//   ZvShadow { anchors.fill: card; radius: 16; color: "#CC000000"; offsetY: 12; blur: 28; spread: -12 }
//
// A glow is a shadow without offset. Without blur the shadow is its shape, a plain rounded
// rectangle; with blur it is a picture drawn once per shape, blur and colour and shared, as a
// nine-patch, by every box with the same corners.
Item {
    id: shadow

    // The shape's corner radius (height / 2 for a pill or a circle).
    property real radius: 0
    property color color: "black"
    property real offsetX: 0
    property real offsetY: 0
    // A box shadow's blur; a `sigma` of 0 or more is used as given instead.
    property real blur: 0
    property real sigma: -1
    // Grows (or, negative, shrinks) the shape and its radius before blurring.
    property real spread: 0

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
        visible: shadow.layout.source.length > 0
        x: shadow.layout.picture.x + shadow.offsetX
        y: shadow.layout.picture.y + shadow.offsetY
        width: shadow.layout.picture.width
        height: shadow.layout.picture.height
        source: shadow.layout.source
        border.left: shadow.layout.horizontalBorder
        border.right: shadow.layout.horizontalBorder
        border.top: shadow.layout.verticalBorder
        border.bottom: shadow.layout.verticalBorder
    }
}
