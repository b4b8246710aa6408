import QtQuick
import Zelvo

// The page of the chrome benchmark: the video view filling the window and, while `chromeLoaded`,
// the on-demand chrome over it as the player lays it out for a movie (scrims; back, title,
// subtitles, audio, settings and lock along the top; the transport row a little above the middle;
// the scrub bar over the chips and the full-screen button at the bottom), fading in and out over
// 240 ms as `shown` turns. Positions are in milliseconds.
Item {
    id: page

    property bool chromeLoaded: false
    property bool shown: false
    property bool playing: true
    property real position: 0
    property real duration: 0
    property real buffered: 0

    VideoView {
        objectName: "video"
        anchors.fill: parent
    }

    Loader {
        anchors.fill: parent
        active: page.chromeLoaded
        sourceComponent: chrome
    }

    Component {
        id: chrome

        Item {
            id: overlay

            readonly property bool compact: width < 600

            objectName: "chrome"
            opacity: page.shown ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 240
                }
            }

            PlayerScrims {
                anchors.fill: parent
            }

            Row {
                id: topRow

                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.top: parent.top
                anchors.topMargin: 16
                spacing: 6

                PlayerIconButton {
                    id: backButton

                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.back
                    label: L10n.back
                    diameter: 44
                    iconSize: 20
                    onActivated: {}
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: topRow.width - backButton.width - actions.width - 2 * topRow.spacing

                    ZvContentText {
                        width: parent.width
                        text: "The Long Way Home"
                        style: ZvTheme.text.titleSmall.withSize(16).withColor("#F5F1EB")
                        maxLines: 1
                    }

                    ZvContentText {
                        width: parent.width
                        text: "Drama · 2024 · 1080p · English"
                        style: ZvTheme.text.caption.withColor("#B4B0BA")
                        maxLines: 1
                    }
                }

                Row {
                    id: actions

                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    PlayerIconButton {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !overlay.compact
                        icon: ZvIcons.cc
                        label: L10n.subtitles
                        diameter: 44
                        iconSize: 20
                        onActivated: {}
                    }

                    PlayerIconButton {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !overlay.compact
                        icon: ZvIcons.audio
                        label: L10n.audioTrack
                        diameter: 44
                        iconSize: 20
                        onActivated: {}
                    }

                    PlayerIconButton {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.settings
                        label: L10n.playbackSettings
                        diameter: 44
                        iconSize: 20
                        onActivated: {}
                    }

                    Item {
                        width: 6
                        height: 1
                    }

                    PlayerIconButton {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.lock
                        label: L10n.lockControls
                        diameter: 40
                        iconSize: 20
                        outlined: true
                        onActivated: {}
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                // Vertical alignment -0.12: a little above the middle.
                y: (parent.height - height) / 2 * 0.88
                spacing: overlay.compact ? 18 : 30
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true

                PlayerIconButton {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.rew
                    label: L10n.back10Seconds
                    diameter: 56
                    iconSize: 28
                    onActivated: {}
                }

                PlayPauseButton {
                    playing: page.playing
                    onActivated: {}
                }

                PlayerIconButton {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.fwd
                    label: L10n.forward10Seconds
                    diameter: 56
                    iconSize: 28
                    onActivated: {}
                }
            }

            Column {
                anchors.left: parent.left
                anchors.leftMargin: 28
                anchors.right: parent.right
                anchors.rightMargin: 28
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 18
                spacing: 10

                ScrubBar {
                    width: parent.width
                    position: page.position
                    duration: page.duration
                    buffered: page.buffered
                }

                Row {
                    width: parent.width
                    spacing: 8

                    Flickable {
                        width: parent.width - fullscreenButton.width - parent.spacing
                        height: chips.height
                        contentWidth: chips.width
                        flickableDirection: Flickable.HorizontalFlick
                        clip: true

                        Row {
                            id: chips

                            spacing: 8

                            PlayerChip {
                                icon: ZvIcons.aspect
                                label: L10n.fit
                                onActivated: {}
                            }

                            PlayerChip {
                                icon: ZvIcons.speed
                                label: "\u20661.0×\u2069"
                                onActivated: {}
                            }

                            PlayerChip {
                                icon: ZvIcons.hd
                                label: "1080p"
                                onActivated: {}
                            }
                        }
                    }

                    PlayerIconButton {
                        id: fullscreenButton

                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.fullscreen
                        label: L10n.fullScreen
                        diameter: 40
                        iconSize: 20
                        onActivated: {}
                    }
                }
            }
        }
    }
}
