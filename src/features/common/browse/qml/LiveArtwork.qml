import QtQuick
import Zelvo

// The picture of a live item: the current programme's picture when the guide has one (cropped to
// cover), otherwise a gradient from the top-left to the bottom-right corner, from the channel's
// colour at 55 % to near black.
//
//   LiveArtwork { anchors.fill: parent; source: face.artwork; channelName: face.channelName }
Item {
    id: root

    property string source
    property string channelName
    property real radius: 0
    readonly property color channelColor: ZvChannelLogos.gradientFor(channelName).light

    ZvImage {
        objectName: "liveArtworkImage"
        anchors.fill: parent
        visible: root.source.length > 0
        source: visible ? root.source : ""
        radius: root.radius
    }

    DiagonalGradient {
        objectName: "liveArtworkGradient"
        anchors.fill: parent
        visible: root.source.length === 0
        radius: root.radius
        from: Qt.alpha(root.channelColor, 0.55)
        to: ZvTheme.surfaceContainerLow
    }
}
