import QtQuick
import Zelvo

// One icon of the set at a size and colour: ZvIcon { icon: ZvIcons.play; size: 20 }.
//
// Size and colour are the ambient icon theme's (ZvIconTheme) unless given: 24 and #F5F1EB outside
// any; the theme's opacity scales the colour's alpha. The picture is drawn once per icon, size,
// colour and device pixel ratio and shared by every icon that shows it. Icons that point along the
// reading direction (back, the side chevrons, backspace) are flipped in a mirrored layout; the
// others never are. The icon is silent to assistive technology unless it has a semanticLabel.
Image {
    id: root

    required property int icon
    property real size: ZvIconTheme.size
    property color color: ZvIconTheme.color
    property string semanticLabel

    // The colour drawn: `color` with the theme's opacity.
    readonly property color paintColor: Qt.alpha(color, color.a * ZvIconTheme.opacity)

    width: size
    height: size
    source: ZvIcons.source(icon, size, paintColor, Screen.devicePixelRatio)
    mirror: LayoutMirroring.enabled && ZvIcons.mirrorInRtl(icon)

    Accessible.role: Accessible.Graphic
    Accessible.name: semanticLabel
    Accessible.ignored: semanticLabel.length === 0
}
