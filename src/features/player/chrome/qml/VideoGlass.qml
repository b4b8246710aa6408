import QtQuick
import Zelvo

// The player's frosted panel (level pill, zap column, channel panel, up-next card): a dark box,
// nearly opaque over the video, with a faint white edge; its content is clipped to the rounded
// corners and inset by `padding`. An optional box shadow lies under it:
//
//   VideoGlass { radius: 20; shadowColor: Qt.alpha(ZvTheme.shadow, 0.55); shadowOffsetY: 24; shadowBlur: 60 }
Item {
    id: glass

    default property alias content: inner.data
    property real radius: 0
    property real padding: 0
    // Transparent for none.
    property color shadowColor: "transparent"
    property real shadowOffsetX: 0
    property real shadowOffsetY: 0
    property real shadowBlur: 0
    property real shadowSpread: 0

    ZvShadow {
        anchors.fill: parent
        visible: glass.shadowColor.a > 0
        radius: glass.radius
        color: glass.shadowColor
        offsetX: glass.shadowOffsetX
        offsetY: glass.shadowOffsetY
        blur: glass.shadowBlur
        spread: glass.shadowSpread
    }

    Rectangle {
        objectName: "videoGlassBox"
        anchors.fill: parent
        radius: glass.radius
        color: Qt.alpha(ZvTheme.sheet, 0.85)
        border.width: 1
        border.color: ZvTheme.outlineVariant
        clip: true
        antialiasing: true

        Item {
            id: inner

            anchors.fill: parent
            anchors.margins: glass.padding
        }
    }
}
