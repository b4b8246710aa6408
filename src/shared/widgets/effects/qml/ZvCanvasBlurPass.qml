import QtQuick
import Zelvo

// The first, horizontal pass of the two-pass blur of a captured backdrop (ZvGlass, ZvBlurScrim),
// drawn on the canvas: a backdrop lies on the window's canvas, which its capture leaves out, so
// what it leaves unpainted is blurred as canvas like the rest instead of letting what lies below
// show through sharp. The blur of a uniform fill is the fill, so the result is exact.
//
//   ZvCanvasBlurPass { source: capture; texture: blur.texture; sigma: blur.texelSigma }
//
// The pass is the texture's size unless given half its width: the blur keeps no detail finer than
// every other texel can hold.
Item {
    id: pass

    // The captured backdrop (a ShaderEffectSource) at `texture` size.
    property var source
    property size texture
    // In texels of `texture`.
    property real sigma

    width: texture.width
    height: texture.height

    Rectangle {
        anchors.fill: parent
        color: ZvTheme.canvas
    }

    ShaderEffect {
        property var source: pass.source
        property vector2d texelStep: Qt.vector2d(1 / pass.texture.width, 0)
        property real sigma: pass.sigma
        property real phase: pass.width < pass.texture.width ? 0.5 : 0

        anchors.fill: parent
        fragmentShader: "qrc:/qt/qml/Zelvo/shaders/glass_blur.frag.qsb"
    }
}
