import QtQuick
import Zelvo

// The player screen: one item (a live channel, a movie or an episode) over black, in twelve
// layers from the bottom up: the video (with the item's artwork until the picture has a size), the
// gesture surface, the buffering spinner, the chrome, the subtitles, the level pill, the seek
// badge, the top pill (the way out of the controls lock, or the reconnecting notice), the settings
// panel in its frame, the channel panel, the up-next card and the failure view. The model decides
// everything; this view lays the layers out and fades them.
//
// Every key reaches the model before the focused control (the key filter); keys it does not keep
// go on to the focused control and the focus traversal.
FocusScope {
    id: root

    // The play location's parameters: kind, id and series.
    property var parameters: ({})
    // The router's page of this screen, which its back guard holds; none when the screen stands
    // alone.
    property RouteEntry entry: null

    readonly property var layers: player.layers
    // The chrome and its fading layer are drawn over the picture.
    readonly property int fadeDuration: ZvTheme.durationMedium

    objectName: "playerScreen"
    focus: true

    // The top pill: the way out of the controls lock, or the notice that the stream reconnects
    // (a live region, without a tap).
    component TopPill: ZvPressable {
        id: pill

        property int kind: PlayerTopPill.None
        readonly property bool lock: kind === PlayerTopPill.Lock

        signal unlock

        visible: kind !== PlayerTopPill.None
        enabled: lock
        implicitWidth: pillRow.implicitWidth + 32
        implicitHeight: 40
        pressedScale: 0.97
        button: lock
        dimWhenDisabled: false
        semanticLabel: lock ? L10n.unlockControls : pillText.text
        Accessible.role: lock ? Accessible.Button : Accessible.AlertMessage
        onTap: unlock()

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: pill.lock ? Qt.alpha(ZvTheme.white, 0.12) : Qt.alpha(ZvTheme.info, 0.12)
        }

        Row {
            id: pillRow

            anchors.centerIn: parent
            spacing: ZvTheme.space5

            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: pill.lock
                icon: ZvIcons.lock
                size: 18
                color: ZvTheme.textPrimary
            }

            ZvOrbitLoader {
                anchors.verticalCenter: parent.verticalCenter
                visible: !pill.lock
                size: 16
            }

            ZvLabel {
                id: pillText

                objectName: "playerTopPillText"
                anchors.verticalCenter: parent.verticalCenter
                text: pill.lock ? L10n.controlsLockedTapToUnlock : L10n.reconnectingToStream
                style: ZvTheme.text.bodySmall.withSize(12.5).withWeight(800).withColor(pill.lock ? ZvTheme.textPrimary : ZvTheme.info)
            }
        }
    }

    // The settings panel at the end edge over a dimmed screen, and beside it, when there is room,
    // what plays and the note that changes apply at once.
    component SettingsFrame: Item {
        id: frame

        required property PlayerScreenModel screen
        required property var layers

        MouseArea {
            objectName: "playerSettingsScrim"
            anchors.fill: parent
            onClicked: frame.screen.chrome.closePanel()

            Rectangle {
                anchors.fill: parent
                color: Qt.alpha(ZvTheme.black, 0.6)
            }
        }

        Item {
            objectName: "playerSettingsInfo"
            visible: frame.layers.infoColumnPresent
            anchors.left: parent.left
            anchors.leftMargin: frame.layers.infoColumnStart
            y: frame.layers.infoColumnTop
            width: frame.layers.infoColumnWidth
            height: frame.layers.infoColumnHeight

            Row {
                width: parent.width
                spacing: ZvTheme.space4

                ZvIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: frame.screen.playing ? ZvIcons.play : ZvIcons.pause
                    size: 20
                    color: ZvTheme.textPrimary
                }

                ZvContentText {
                    objectName: "playerSettingsStatus"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 28
                    text: frame.screen.settingsStatus
                    maxLines: 1
                    style: ZvTheme.text.titleSmall.withColor(ZvTheme.textPrimary)
                }
            }

            ZvLabel {
                anchors.bottom: parent.bottom
                width: parent.width
                text: L10n.changesApplyInstantly
                wrapMode: Text.Wrap
                style: ZvTheme.text.caption.withColor(ZvTheme.textSecondary)
            }
        }

        // The panel; its start corners round off when it leaves room beside it, and only its
        // start side has an edge. The box reaches past the frame's other sides, which cut its
        // edge and end corners away; the edge is drawn over the box's own fill, so that no video
        // shows through it.
        Item {
            objectName: "playerSettingsPanelFrame"
            anchors.right: parent.right
            width: frame.layers.settingsWidth
            height: parent.height
            clip: true

            Rectangle {
                readonly property real overhang: radius + 1

                objectName: "playerSettingsPanelBox"
                x: LayoutMirroring.enabled ? -overhang : 0
                y: -1
                width: parent.width + overhang
                height: parent.height + 2
                radius: frame.layers.settingsRoundedStart ? ZvTheme.radius14 : 0
                color: ZvTheme.sheet
                antialiasing: radius > 0

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: "transparent"
                    border.width: 1
                    border.color: Qt.alpha(ZvTheme.white, 0.12)
                    antialiasing: parent.antialiasing
                }
            }

            MouseArea {
                anchors.fill: parent
            }

            PlayerSettingsPanel {
                objectName: "playerSettingsPanel"
                anchors.fill: parent
                anchors.topMargin: ZvTheme.space9
                anchors.bottomMargin: ZvTheme.space9
                anchors.leftMargin: ZvTheme.space10
                anchors.rightMargin: ZvTheme.space10
                controller: frame.screen.controller
                aspect: frame.screen.aspect
                onAspectChosen: mode => frame.screen.aspect = mode
                onClose: frame.screen.chrome.closePanel()
            }
        }
    }

    // What stopped playback, with Retry and the ways back, over everything else.
    component FailureView: Rectangle {
        id: failure

        required property PlayerScreenModel screen

        color: Qt.alpha(ZvTheme.black, 0.94)

        MouseArea {
            anchors.fill: parent
        }

        ZvImage {
            anchors.fill: parent
            visible: failure.screen.info.artwork !== ""
            source: failure.screen.info.artwork
            opacity: 0.18
            Accessible.ignored: true
        }

        Flickable {
            id: scroller

            anchors.fill: parent
            contentHeight: Math.max(height, stateView.height + 48)
            boundsBehavior: Flickable.StopAtBounds

            ZvStateView {
                id: stateView

                objectName: "playerFailureState"
                width: Math.min(440, scroller.width - 48)
                x: (scroller.width - width) / 2
                y: (scroller.contentHeight - height) / 2
                title: failure.screen.failure.title
                body: failure.screen.failure.body
                detail: failure.screen.failure.detail
                emblem: ZvStateEmblem {
                    icon: ZvIcons.alert
                    iconColor: ZvTheme.error
                }
                actions: [
                    ZvButton {
                        objectName: "playerRetry"
                        label: L10n.retry
                        icon: ZvIcons.refresh
                        variant: ZvButtonVariant.Primary
                        size: ZvButtonSize.Md
                        onTap: failure.screen.retry()
                    },
                    ZvButton {
                        objectName: "playerFailureBack"
                        label: L10n.back
                        variant: ZvButtonVariant.Tonal
                        size: ZvButtonSize.Md
                        onTap: failure.screen.exit()
                    }
                ]
            }
        }

        PlayerIconButton {
            anchors.left: parent.left
            anchors.leftMargin: ZvTheme.space10
            y: 16
            icon: ZvIcons.back
            label: L10n.back
            diameter: 44
            iconSize: 20
            onActivated: failure.screen.exit()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: ZvTheme.black
    }

    PlayerScreenModel {
        id: player

        objectName: "playerScreenModel"
        parameters: root.parameters
    }

    PlayerKeyFilter {
        scope: root
        model: player
    }

    // Every way back through the router (Escape, the Back buttons, Alt+Left, the mouse's back
    // button, a replacement) asks the model first; a refused one shows the lock hint or closes the
    // open panel.
    BackGuard {
        entry: root.entry
        canLeave: player.canLeave
        onRefused: player.chrome.refuseLeave()
    }

    // The screen started: it has drawn its first frame, holds the keyboard focus and has started
    // the chrome's auto-hide.
    property bool started: false

    function startOnce() {
        const window = root.Window.window;
        if (window)
            window.frameSwapped.disconnect(root.startOnce);
        if (root.started)
            return;
        root.started = true;
        root.forceActiveFocus();
        player.start();
    }

    function waitForFirstFrame() {
        if (!root.started && root.Window.window)
            root.Window.window.frameSwapped.connect(root.startOnce);
    }

    Component.onCompleted: {
        player.setViewSize(width, height);
        waitForFirstFrame();
    }
    Window.onWindowChanged: waitForFirstFrame()
    onWidthChanged: player.setViewSize(width, height)
    onHeightChanged: player.setViewSize(width, height)

    // The pointer hides with the chrome.
    HoverHandler {
        cursorShape: player.chrome.controlsShown ? Qt.ArrowCursor : Qt.BlankCursor
    }

    // 1. Video, and the artwork before the picture has a size.
    VideoView {
        objectName: "playerVideo"
        anchors.fill: parent
        engine: player.engine
        enabled: false
        fit: player.aspect === AspectMode.Fill ? VideoView.Fill : player.aspect === AspectMode.Zoom ? VideoView.Cover : VideoView.Contain
        aspectRatio: player.aspect === AspectMode.Wide ? 16 / 9 : 0
    }

    ZvImage {
        objectName: "playerArtwork"
        anchors.fill: parent
        visible: root.layers.artworkShown
        source: player.info.artwork
        opacity: 0.45
        Accessible.ignored: true
    }

    // 2. Gestures: every pointer event no layer above takes.
    PlayerGestureSurface {
        objectName: "playerGestures"
        anchors.fill: parent
        onTapUp: (x, y, isMouse) => player.input.tapUp(x, y, isMouse)
        onDoubleTap: (x, y, isMouse) => player.input.doubleTap(x, y, isMouse)
        onScaleStart: (x, y, count) => player.input.scaleStart(x, y, count)
        onScaleUpdate: (x, y, count, scale) => player.input.scaleUpdate(x, y, count, scale)
        onScaleEnd: player.input.scaleEnd()
        onWheel: deltaY => player.input.wheel(deltaY)
        onHovered: player.input.hover()
    }

    // 3. Buffering spinner.
    ZvSpinner {
        objectName: "playerSpinner"
        anchors.centerIn: parent
        size: 44
        strokeWidth: 3
        color: ZvTheme.textPrimary
        opacity: root.layers.spinnerOpacity
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: root.fadeDuration
            }
        }
    }

    // 4. Chrome: the loading, live or on-demand layout, faded in and out.
    Loader {
        id: chrome

        objectName: "playerChrome"
        anchors.fill: parent
        active: root.layers.chromePresent
        enabled: root.layers.chromeVisible
        opacity: root.layers.chromeVisible ? 1 : 0
        visible: opacity > 0
        sourceComponent: root.layers.chromeLayout === PlayerChromeLayout.Live ? liveChrome : root.layers.chromeLayout === PlayerChromeLayout.OnDemand ? vodChrome : loadingChrome

        Behavior on opacity {
            NumberAnimation {
                duration: root.fadeDuration
            }
        }
    }

    Component {
        id: loadingChrome

        PlayerLoadingChrome {
            screen: player
        }
    }

    Component {
        id: liveChrome

        PlayerLiveChrome {
            screen: player
        }
    }

    Component {
        id: vodChrome

        PlayerVodChrome {
            screen: player
        }
    }

    // 5. Subtitles.
    SubtitleOverlay {
        objectName: "playerSubtitles"
        anchors.fill: parent
        enabled: false
        lines: player.subtitleLines
        size: player.subtitleSize
        style: player.subtitleStyle
        bottomInset: root.layers.subtitleBottomInset
        extraEndInset: root.layers.subtitleEndInset
        sideInset: root.layers.subtitleSideInset
    }

    // 6. Level pill, at the right edge whatever the direction.
    LevelPill {
        objectName: "playerLevelPill"
        x: root.width - 24 - width
        anchors.verticalCenter: parent.verticalCenter
        visible: root.layers.levelPillShown
        icon: ZvIcons.volume
        level: player.input.level
        fill: ZvTheme.accent
        label: L10n.volume
    }

    // 7. Seek badge: backwards on the left, forwards on the right, 12 % of the width in.
    SeekBadge {
        objectName: "playerSeekBadge"
        x: player.input.seekBadgeForward ? root.width * 0.88 - width : root.width * 0.12
        anchors.verticalCenter: parent.verticalCenter
        enabled: false
        visible: player.input.seekBadgeVisible
        forward: player.input.seekBadgeForward
        seconds: player.input.seekBadgeSeconds
    }

    // 8. Top pill.
    TopPill {
        objectName: "playerTopPill"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        kind: root.layers.topPill
        onUnlock: player.chrome.setLocked(false)
    }

    // 9. Settings panel in its frame.
    Loader {
        objectName: "playerSettingsFrame"
        anchors.fill: parent
        active: root.layers.settingsPresent
        sourceComponent: SettingsFrame {
            screen: player
            layers: root.layers
        }
    }

    // 10. Channel panel, beside the live chrome, or between its rows where the live chrome says.
    Loader {
        readonly property bool placedByChrome: chrome.item !== null && chrome.item.panelTop !== undefined

        objectName: "playerChannelPanel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: ZvTheme.space6
        anchors.topMargin: placedByChrome ? chrome.item.panelTop : ZvTheme.space6
        anchors.bottomMargin: placedByChrome ? chrome.item.panelBottom : ZvTheme.space6
        width: 300
        active: root.layers.channelPanelPresent
        sourceComponent: ChannelPanel {
            channelId: player.info.channelId
            categoryId: player.info.categoryId
            categoryName: player.info.categoryName
            onZap: id => player.zapping.zap(id)
            onClose: player.chrome.closePanel()
        }
    }

    // 11. Up-next card.
    Loader {
        objectName: "playerUpNext"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: ZvTheme.space12
        width: 340
        active: root.layers.upNextPresent
        sourceComponent: UpNextCard {
            screen: player
            progress: root.layers.upNextProgress
        }
    }

    // 12. Failure view, over everything.
    Loader {
        objectName: "playerFailure"
        anchors.fill: parent
        active: root.layers.failurePresent
        sourceComponent: FailureView {
            screen: player
        }
    }
}
