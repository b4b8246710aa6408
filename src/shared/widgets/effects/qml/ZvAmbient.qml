import QtQuick
import Zelvo

// The soft radial glow placed behind screens, in a plain Item used as a stack. Its core is `size`
// with its top-left corner at (`coreLeft`, `coreTop`), or its right edge `coreRight` from the
// stack's right edge (Item's own left, top and right name its anchor lines); the glow reaches 70 beyond the core on every side, `color` at 0.5 × `intensity` of its
// opacity at the centre, fading out at the edge of the circle that fits the glow's box.
//
//   ZvAmbient { color: ZvTheme.accent; size: Qt.size(360, 360); intensity: 0.22; coreLeft: 20; coreTop: 40 }
Image {
    id: ambient

    property color color: ZvTheme.white
    property size size
    property real intensity: 1
    // Not a number when not given; `coreLeft` wins when both are.
    property real coreLeft: NaN
    property real coreTop: 0
    property real coreRight: NaN

    x: !isNaN(coreLeft) ? coreLeft - ZvEffects.ambientReach
                        : !isNaN(coreRight) && parent
                          ? parent.width - coreRight + ZvEffects.ambientReach - width : 0
    y: coreTop - ZvEffects.ambientReach
    width: size.width + 2 * ZvEffects.ambientReach
    height: size.height + 2 * ZvEffects.ambientReach
    source: ZvEffects.ambientSource(size.width, size.height, color, intensity)
    enabled: false
}
