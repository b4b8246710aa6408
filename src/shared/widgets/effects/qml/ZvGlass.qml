import QtQuick
import QtQuick.Window
import Zelvo

// The frosted panel over artwork: what lies behind it in `backdrop` blurred, then tint and border.
// Shadows are ZvShadow items placed behind the panel.
//
//   ZvGlass { backdrop: artwork; radius: 24; light: true; padding: 18; ZvLabel { ... } }
//
// The blur reads the panel's rectangle of `backdrop` (plus the blur's reach around it) at half
// resolution and blurs it in two passes, as it lies on the window's canvas (ZvCanvasBlurPass),
// each keeping half the texels along its way; the quarter-resolution result is stretched over the
// panel and cut to the rounded corners. It runs only while the panel is visible and the scene is
// drawn by a graphics API: with the software renderer, or without a backdrop, the panel is its
// tint and border only. The content is clipped to the panel's rectangle (Qt Quick clips only to
// rectangles).
Item {
    id: glass

    // The item whose picture shows through (never an ancestor of the panel).
    property Item backdrop
    property real radius: 0
    property bool light: false
    // Both default to the style's colours when left unset.
    property color tint
    property color borderColor
    property real padding: 0
    default property alias content: contentItem.data

    readonly property real blurSigma: ZvEffects.glassSigma(light)
    readonly property color paintTint: ZvEffects.glassTint(light, tint)
    readonly property color paintBorder: ZvEffects.glassBorder(light, borderColor)
    readonly property real cornerRadius: Math.max(0, Math.min(radius, width / 2, height / 2))
    readonly property bool blurs: backdrop !== null && visible && width > 0 && height > 0
                                  && GraphicsInfo.api !== GraphicsInfo.Software
                                  && GraphicsInfo.api !== GraphicsInfo.Unknown

    Loader {
        objectName: "glassBlur"
        anchors.fill: parent
        active: glass.blurs
        sourceComponent: blurComponent
    }

    ZvRoundedBox {
        objectName: "glassTint"
        anchors.fill: parent
        radius: glass.cornerRadius
        color: glass.paintTint
        borderWidth: 1
        borderColor: glass.paintBorder
    }

    Item {
        anchors.fill: parent
        clip: true

        Item {
            id: contentItem

            anchors.fill: parent
            anchors.margins: glass.padding
        }
    }

    Component {
        id: blurComponent

        Item {
            id: blur

            // The panel and the blur's reach around it, in the backdrop's coordinates.
            readonly property real margin: Math.ceil(3 * glass.blurSigma)
            readonly property rect area: {
                // Follows the panel's and the backdrop's own geometry.
                void [glass.x, glass.y, glass.width, glass.height, glass.backdrop.x, glass.backdrop.y];
                const corner = glass.mapToItem(glass.backdrop, -margin, -margin);
                return Qt.rect(corner.x, corner.y, glass.width + 2 * margin,
                               glass.height + 2 * margin);
            }
            // Half the resolution of the screen, an even number of texels each way.
            readonly property size texture: Qt.size(
                2 * Math.max(1, Math.ceil(area.width * Screen.devicePixelRatio / 4)),
                2 * Math.max(1, Math.ceil(area.height * Screen.devicePixelRatio / 4)))
            readonly property real texelSigma: glass.blurSigma * texture.width / area.width
            // Each pass keeps every other texel along the way it has just blurred, which then
            // holds nothing finer than they can show: the blurred picture ends at a quarter of
            // the screen's resolution and is stretched over the panel.
            readonly property size blurredAcross: Qt.size(texture.width / 2, texture.height)
            readonly property size blurred: Qt.size(texture.width / 2, texture.height / 2)

            ShaderEffectSource {
                id: capture

                sourceItem: glass.backdrop
                sourceRect: blur.area
                textureSize: blur.texture
                visible: false
            }

            ZvCanvasBlurPass {
                id: horizontal

                source: capture
                texture: blur.texture
                sigma: blur.texelSigma
                width: blur.blurredAcross.width
                height: blur.blurredAcross.height
            }

            ShaderEffectSource {
                id: firstPass

                sourceItem: horizontal
                hideSource: true
                textureSize: blur.blurredAcross
                visible: false
            }

            ShaderEffect {
                id: vertical

                property var source: firstPass
                property vector2d texelStep: Qt.vector2d(0, 1 / blur.texture.height)
                property real sigma: blur.texelSigma
                property real phase: 0.5

                width: blur.blurred.width
                height: blur.blurred.height
                fragmentShader: "qrc:/qt/qml/Zelvo/shaders/glass_blur.frag.qsb"
            }

            ShaderEffectSource {
                id: secondPass

                sourceItem: vertical
                hideSource: true
                textureSize: blur.blurred
                visible: false
            }

            // The panel's part of the blurred area, cut to its corners.
            ShaderEffect {
                property var source: secondPass
                property vector2d size: Qt.vector2d(width, height)
                property real radius: glass.cornerRadius
                property real alpha: -1
                property vector2d origin: Qt.vector2d(blur.margin / blur.area.width,
                                                      blur.margin / blur.area.height)
                property vector2d extent: Qt.vector2d(glass.width / blur.area.width,
                                                      glass.height / blur.area.height)

                anchors.fill: parent
                fragmentShader: "qrc:/qt/qml/Zelvo/shaders/rounded_clip.frag.qsb"
            }
        }
    }
}
