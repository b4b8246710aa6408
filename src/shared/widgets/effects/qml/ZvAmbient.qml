import QtQuick
import Zelvo

// The soft radial glow placed behind screens, in a plain Item used as a stack. Its core is `size`
// with its top-left corner at (`coreLeft`, `coreTop`), or its right edge `coreRight` from the
// stack's right edge (Item's own left, top and right name its anchor lines); the glow reaches 70 beyond the core on every side, `color` at 0.5 × `intensity` of its
// opacity at the centre, fading out at the edge of the circle that fits the glow's box. Given
// another width or height, the glow stretches over it.
//
//   ZvAmbient { color: ZvTheme.accent; size: Qt.size(360, 360); intensity: 0.22; coreLeft: 20; coreTop: 40 }
Item {
    id: ambient

    property color color: ZvTheme.white
    property size size
    property real intensity: 1
    // Not a number when not given; `coreLeft` wins when both are.
    property real coreLeft: NaN
    property real coreTop: 0
    property real coreRight: NaN

    // The glow's own box: the core and its reach on every side.
    readonly property size box: Qt.size(size.width + 2 * ZvEffects.ambientReach,
                                        size.height + 2 * ZvEffects.ambientReach)
    // Only the circle has ink: the picture is the square around it, in the middle of the box.
    readonly property real side: Math.min(box.width, box.height)

    x: !isNaN(coreLeft) ? coreLeft - ZvEffects.ambientReach
                        : !isNaN(coreRight) && parent
                          ? parent.width - coreRight + ZvEffects.ambientReach - width : 0
    y: coreTop - ZvEffects.ambientReach
    width: box.width
    height: box.height
    enabled: false

    Image {
        x: (ambient.width - width) / 2
        y: (ambient.height - height) / 2
        width: ambient.side * ambient.width / ambient.box.width
        height: ambient.side * ambient.height / ambient.box.height
        source: ZvEffects.ambientSource(ambient.side - 2 * ZvEffects.ambientReach,
                                        ambient.side - 2 * ZvEffects.ambientReach, ambient.color,
                                        ambient.intensity)
    }
}
