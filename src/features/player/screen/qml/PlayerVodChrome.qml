import QtQuick
import Zelvo

// The player's chrome for a movie or an episode: a top row (back, title and caption, the
// subtitle, audio and settings buttons, the lock), the transport in the middle (previous episode,
// back 10 s, play or pause, forward 10 s, next episode; always left to right) and at the bottom the
// scrub bar over the chips and the full-screen button. Below 600 wide the top row drops the
// subtitle and audio buttons and the transport draws closer.
Item {
    id: root

    required property PlayerScreenModel screen
    readonly property bool compact: width < 600

    PlayerScrims {
        anchors.fill: parent
    }

    Row {
        id: topRow

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: ZvTheme.space10
        anchors.rightMargin: ZvTheme.space10
        y: 16
        spacing: ZvTheme.space3

        PlayerIconButton {
            id: back

            objectName: "playerBack"
            icon: ZvIcons.back
            label: L10n.back
            diameter: 44
            iconSize: 20
            onActivated: root.screen.exit()
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: topRow.width - back.width - trailing.width - 2 * topRow.spacing

            ZvContentText {
                objectName: "playerTitle"
                width: parent.width
                text: root.screen.info.title
                maxLines: 1
                style: ZvTheme.text.titleSmall.withSize(16).withColor(ZvTheme.textPrimary)
            }

            Row {
                objectName: "playerCaption"
                width: parent.width
                clip: true

                Repeater {
                    model: root.screen.info.captionRuns

                    ZvContentText {
                        required property var modelData

                        text: modelData.text
                        maxLines: 1
                        style: ZvTheme.text.caption.withColor(modelData.quality ? ZvTheme.info : ZvTheme.textSecondary)
                    }
                }
            }
        }

        Row {
            id: trailing

            spacing: ZvTheme.space3

            PlayerIconButton {
                visible: !root.compact
                icon: ZvIcons.cc
                label: L10n.subtitles
                diameter: 44
                iconSize: 20
                onActivated: root.screen.chrome.openPanel(PlayerPanel.Settings)
            }

            PlayerIconButton {
                visible: !root.compact
                icon: ZvIcons.audio
                label: L10n.audioTrack
                diameter: 44
                iconSize: 20
                onActivated: root.screen.chrome.openPanel(PlayerPanel.Settings)
            }

            PlayerIconButton {
                objectName: "playerSettingsButton"
                icon: ZvIcons.settings
                label: L10n.playbackSettings
                diameter: 44
                iconSize: 20
                onActivated: root.screen.chrome.openPanel(PlayerPanel.Settings)
            }

            Item {
                width: 6
                height: 1
            }

            PlayerIconButton {
                objectName: "playerLockButton"
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.lock
                label: L10n.lockControls
                diameter: 40
                iconSize: 20
                outlined: true
                onActivated: root.screen.chrome.setLocked(true)
            }
        }
    }

    Row {
        objectName: "playerTransport"
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height - height) / 2 * (1 - 0.12)
        spacing: root.compact ? ZvTheme.space9 : ZvTheme.landingSectionSpacing

        PlayerIconButton {
            id: previousEpisode

            anchors.verticalCenter: parent.verticalCenter
            visible: root.screen.info.episode
            enabled: root.screen.info.hasPreviousEpisode
            KeyNavigation.right: back10
            icon: ZvIcons.prev
            label: L10n.previousEpisode
            diameter: 52
            iconSize: 20
            baseOpacity: 0.85
            onActivated: root.screen.playPreviousEpisode()
        }

        PlayerIconButton {
            id: back10

            objectName: "playerBack10"
            KeyNavigation.left: previousEpisode
            KeyNavigation.right: playPause
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.rew
            label: L10n.back10Seconds
            diameter: 56
            iconSize: 28
            onActivated: root.screen.input.seekBy(false)
        }

        PlayPauseButton {
            id: playPause

            objectName: "playerPlayPause"
            KeyNavigation.left: back10
            KeyNavigation.right: forward10
            playing: root.screen.playing
            onActivated: root.screen.togglePlay()
        }

        PlayerIconButton {
            id: forward10

            objectName: "playerForward10"
            KeyNavigation.left: playPause
            KeyNavigation.right: nextEpisode
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.fwd
            label: L10n.forward10Seconds
            diameter: 56
            iconSize: 28
            onActivated: root.screen.input.seekBy(true)
        }

        PlayerIconButton {
            id: nextEpisode

            anchors.verticalCenter: parent.verticalCenter
            visible: root.screen.info.episode
            enabled: root.screen.info.hasNextEpisode
            KeyNavigation.left: forward10
            icon: ZvIcons.next
            label: L10n.nextEpisode
            diameter: 52
            iconSize: 20
            baseOpacity: 0.85
            onActivated: root.screen.playNextEpisode()
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: ZvTheme.space13
        anchors.rightMargin: ZvTheme.space13
        anchors.bottomMargin: ZvTheme.space9
        spacing: ZvTheme.space5

        ScrubBar {
            objectName: "playerScrubBar"
            width: parent.width
            position: root.screen.position
            duration: root.screen.duration
            buffered: root.screen.buffered
            preview: root.screen.input.scrubTarget
            onSeek: position => root.screen.seekTo(position)
            onScrubStarted: root.screen.chrome.holdChrome()
            onScrubEnded: root.screen.chrome.bump()
        }

        Row {
            width: parent.width
            spacing: ZvTheme.space4

            PlayerChips {
                objectName: "playerVodChips"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - fullscreenButton.width - parent.spacing
                screen: root.screen
            }

            PlayerIconButton {
                id: fullscreenButton

                objectName: "playerFullscreen"
                icon: ZvIcons.fullscreen
                label: root.screen.fullscreen ? L10n.exitFullScreen : L10n.fullScreen
                diameter: 40
                iconSize: 20
                onActivated: root.screen.toggleFullscreen()
            }
        }
    }
}
