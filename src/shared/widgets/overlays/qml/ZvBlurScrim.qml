import QtQuick
import QtQuick.Window
import Zelvo

// The scrim under a dialog or a sheet at the overlay's eased value t: the content below blurred
// with a sigma of 3 at opacity t and tinted #040406 at 158/255 × t; nothing drawn at t = 0. It
// takes every pointer event over the window, so nothing below is hovered, pressed or scrolled,
// and a tap on it asks to close the overlay (`tapped`).
//
// The blur reads `backdrop` at half the screen's resolution in two passes of the frosted glass's
// blur (ZvGlass) into a texture that is redrawn only when the backdrop changes; the overlay's
// motion fades that texture in and out rather than blurring again each frame, so coming in costs
// about what the tint alone does. It runs only while `blur` is set, t is above 0 and the scene is
// drawn by a graphics API: with the software renderer the scrim is its tint only. The backdrop is
// taken to lie on the window's canvas, as the pages do: what it leaves unpainted blurs as canvas.
Item {
    id: scrim

    property real t: 0
    property Item backdrop
    property bool blur: true
    // While false, pointer events pass through: the overlay is on its way out.
    property bool takesInput: true
    // What assistive technology reads for the tap that closes; silent when empty.
    property string label

    signal tapped

    readonly property real sigma: 3
    readonly property bool blurs: blur && t > 0 && backdrop !== null && visible && width > 0
                                  && height > 0 && GraphicsInfo.api !== GraphicsInfo.Software
                                  && GraphicsInfo.api !== GraphicsInfo.Unknown

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.ignored: label.length === 0
    Accessible.onPressAction: tapped()

    Loader {
        objectName: "scrimBlur"
        anchors.fill: parent
        active: scrim.blurs
        sourceComponent: blurComponent
    }

    Rectangle {
        objectName: "scrimTint"
        anchors.fill: parent
        visible: scrim.t > 0
        color: Qt.alpha(ZvTheme.scrim, ZvTheme.scrim.a * scrim.t)
    }

    MouseArea {
        objectName: "scrimInput"
        anchors.fill: parent
        enabled: scrim.takesInput
        hoverEnabled: true
        preventStealing: true
        acceptedButtons: Qt.AllButtons
        onClicked: mouse => {
            if (mouse.button === Qt.LeftButton)
                scrim.tapped();
        }
        onWheel: wheel => wheel.accepted = true
    }

    Component {
        id: blurComponent

        Item {
            id: blurred

            // The backdrop's box at half the screen's resolution.
            readonly property size texture: Qt.size(
                Math.max(1, Math.ceil(scrim.width * Screen.devicePixelRatio / 2)),
                Math.max(1, Math.ceil(scrim.height * Screen.devicePixelRatio / 2)))
            readonly property real texelSigma: scrim.sigma * texture.width / scrim.width
            readonly property rect area: {
                // Follows the backdrop's own geometry.
                void [scrim.x, scrim.y, scrim.width, scrim.height, scrim.backdrop.x, scrim.backdrop.y];
                const corner = scrim.mapToItem(scrim.backdrop, 0, 0);
                return Qt.rect(corner.x, corner.y, scrim.width, scrim.height);
            }

            ShaderEffectSource {
                id: capture

                sourceItem: scrim.backdrop
                sourceRect: blurred.area
                textureSize: blurred.texture
                visible: false
            }

            ZvCanvasBlurPass {
                id: horizontal

                source: capture
                texture: blurred.texture
                sigma: blurred.texelSigma
            }

            ShaderEffectSource {
                id: firstPass

                sourceItem: horizontal
                hideSource: true
                textureSize: blurred.texture
                visible: false
            }

            ShaderEffect {
                id: vertical

                property var source: firstPass
                property vector2d texelStep: Qt.vector2d(0, 1 / blurred.texture.height)
                property real sigma: blurred.texelSigma
                property real phase: 0

                width: blurred.texture.width
                height: blurred.texture.height
                fragmentShader: "qrc:/qt/qml/Zelvo/shaders/glass_blur.frag.qsb"
            }

            // The blurred backdrop, stretched over the scrim and faded with the overlay.
            ShaderEffectSource {
                objectName: "scrimBlurred"
                anchors.fill: parent
                sourceItem: vertical
                hideSource: true
                textureSize: blurred.texture
                opacity: scrim.t
            }
        }
    }
}
