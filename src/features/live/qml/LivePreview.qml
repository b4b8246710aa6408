import QtQuick
import Zelvo

// The selected channel's 16:9 preview: its artwork, its live video (muted at first), a shade, the
// live badge, and along the bottom the current programme's start and stop times around its
// progress, the mute and the full-screen buttons. A tap anywhere, like the full-screen button,
// asks for `fullScreen` (the live screen plays the channel). The muted flag belongs to this view:
// it stays across channel changes and starts again muted when the view is made anew. The video is
// cut to the card's rounded corners; the row follows the layout (in Arabic the start time stands at
// the right and the bar fills from the right like every progress bar), while each time reads left
// to right and the buttons keep to the end.
//
//   LivePreview { width: pane.width; channel: selected; nowNext: selectedGuide; radius: 22; onFullScreen: play(selected) }
ZvPressable {
    id: root

    property var channel
    property var nowNext
    property real radius: ZvTheme.radius12
    property bool muted: true
    // Whether its place is shown; false pauses the video.
    property bool active: true
    readonly property liveGuideFace face: guide.face

    signal fullScreen

    implicitHeight: width * 9 / 16
    pressedScale: 0.99
    button: true
    dimWhenDisabled: false
    semanticLabel: face.spokenLabel
    onTap: root.fullScreen()

    LiveGuideModel {
        id: guide

        objectName: "previewGuide"
        channel: root.channel
        nowNext: root.nowNext
    }

    ZvShadow {
        anchors.fill: parent
        radius: root.radius
        color: Qt.alpha(ZvChannelLogos.gradientFor(root.face.channelName).light, 0.35)
        offsetY: 12
        blur: 32
        spread: -10
    }

    ZvFocusRing {
        radius: root.radius
        shown: root.interaction.focused
    }

    Item {
        id: box

        anchors.fill: parent
        clip: true

        LiveArtwork {
            objectName: "previewArtwork"
            anchors.fill: parent
            source: root.face.artwork
            channelName: root.face.channelName
            radius: root.radius
        }

        LivePreviewVideo {
            id: video

            objectName: "previewVideo"
            anchors.fill: parent
            channel: root.channel
            muted: root.muted
            active: root.active
        }

        // The video's picture is square: drawn in its stead, cut to the card's corners, while it
        // shows.
        ZvRoundedClip {
            objectName: "previewCorners"
            anchors.fill: parent
            source: video.pictureOpacity > 0 ? video : null
            radius: root.radius
            opaque: true
            sourceOpacity: video.pictureOpacity
        }

        Rectangle {
            anchors.fill: parent
            radius: root.radius
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.alpha(ZvTheme.black, 0.45)
                }
                GradientStop {
                    position: 0.3
                    color: "transparent"
                }
                GradientStop {
                    position: 0.6
                    color: "transparent"
                }
                GradientStop {
                    position: 1
                    color: Qt.alpha(ZvTheme.black, 0.75)
                }
            }
        }

        ZvLiveBadge {
            objectName: "previewLiveBadge"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: ZvTheme.space7
        }

        Item {
            id: bottomRow

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: ZvTheme.space7
            anchors.rightMargin: ZvTheme.space4
            anchors.bottomMargin: ZvTheme.space4
            height: 36

            // Start time, progress and stop time from the start edge; each time reads left to right.
            Item {
                anchors.left: parent.left
                anchors.right: muteButton.left
                anchors.rightMargin: ZvTheme.space3
                anchors.top: parent.top
                anchors.bottom: parent.bottom

                Item {
                    objectName: "previewTimes"
                    anchors.fill: parent

                    ZvLabel {
                        id: startTime

                        objectName: "previewStart"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.face.hasNow
                        width: visible ? implicitWidth : 0
                        text: root.face.nowStart
                        style: ZvTheme.typographyEn.numeric.withSize(11).withColor(ZvTheme.textPrimary)
                        readingDirection: Qt.LeftToRight
                        Accessible.ignored: true
                    }

                    ZvProgressBar {
                        objectName: "previewProgress"
                        anchors.left: startTime.right
                        anchors.right: stopTime.left
                        anchors.leftMargin: ZvTheme.space5
                        anchors.rightMargin: ZvTheme.space5
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.face.hasNow
                        value: root.face.progress
                    }

                    ZvLabel {
                        id: stopTime

                        objectName: "previewStop"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.face.hasNow
                        width: visible ? implicitWidth : 0
                        text: root.face.nowStop
                        style: ZvTheme.typographyEn.numeric.withSize(11).withColor(ZvTheme.textPrimary)
                        readingDirection: Qt.LeftToRight
                        Accessible.ignored: true
                    }
                }
            }

            ZvIconButton {
                id: muteButton

                objectName: "previewMute"
                anchors.right: fullScreenButton.left
                anchors.verticalCenter: parent.verticalCenter
                icon: root.muted ? ZvIcons.volume : ZvIcons.audio
                iconColor: root.muted ? ZvTheme.textSecondary : ZvTheme.accent
                variant: ZvIconButtonVariant.Plain
                size: ZvIconButtonSize.Md
                boxSize: 36
                iconSize: 20
                semanticLabel: L10n.mute
                onTap: root.muted = !root.muted
            }

            ZvIconButton {
                id: fullScreenButton

                objectName: "previewFullScreen"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.fullscreen
                variant: ZvIconButtonVariant.Plain
                size: ZvIconButtonSize.Md
                boxSize: 36
                iconSize: 20
                iconColor: ZvTheme.textPrimary
                semanticLabel: L10n.fullScreen
                onTap: root.fullScreen()
            }
        }
    }
}
