import QtQuick
import Zelvo

// Draws `source`, another item of the same size and place (a video, a picture), in its stead cut
// to corners of `radius`, antialiased: `clip` would cut only to a rectangle, and a ring painted
// over the corners shows as squares wherever what lies around is not that ring's colour. Input
// still goes to `source`. An `opaque` source (a video, whose alpha channel cannot be trusted) is
// taken as an opaque picture drawn at `sourceOpacity`, the opacity it fades with.
//
//   ZvRoundedClip { anchors.fill: video; source: video; radius: 22; opaque: true; sourceOpacity: video.opacity }
//
// The source may show magnified `zoom` times (1 or more) about its centre and then moved by
// `shift` pixels, as a Scale and a Translate transform would place it, still cut to the box: a
// picture that drifts in its box is drawn once into a texture, and only the cut moves it.
//
// The cut is a shader's, drawn where the scene is drawn by a graphics API. The software renderer
// runs no shaders, and its layers do not keep a picture that changes by the frame, so there the
// source shows as it is, square.
Item {
    id: root

    property Item source
    property real radius: 0
    property bool opaque: false
    property real sourceOpacity: 1
    property real zoom: 1
    property point shift: Qt.point(0, 0)
    readonly property bool cuts: source !== null && width > 0 && height > 0
                                 && GraphicsInfo.api !== GraphicsInfo.Software
                                 && GraphicsInfo.api !== GraphicsInfo.Unknown

    ShaderEffectSource {
        id: picture

        anchors.fill: parent
        visible: false
        sourceItem: root.cuts ? root.source : null
        hideSource: root.cuts
    }

    ShaderEffect {
        property var source: picture
        property vector2d size: Qt.vector2d(width, height)
        property real radius: Math.max(0, Math.min(root.radius, width / 2, height / 2))
        property real alpha: root.opaque ? root.sourceOpacity : -1
        // Where the box's top left corner reads the source, and how much of it the box spans.
        property vector2d origin: Qt.vector2d(0.5 - (0.5 + root.shift.x / width) / root.zoom,
                                              0.5 - (0.5 + root.shift.y / height) / root.zoom)
        property vector2d extent: Qt.vector2d(1 / root.zoom, 1 / root.zoom)

        objectName: "roundedPicture"
        anchors.fill: parent
        visible: root.cuts
        fragmentShader: "qrc:/qt/qml/Zelvo/shaders/rounded_clip.frag.qsb"
    }
}
