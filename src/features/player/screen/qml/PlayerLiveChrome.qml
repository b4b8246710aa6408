import QtQuick
import Zelvo

// The player's chrome for a live channel: a top row (back, the channel's logo, name, live and
// quality badges, number and category; full screen, settings and the lock), the zap column at the
// start edge, the transport (always left to right; forward only while behind the live edge) and at
// the bottom the guide block with the live pill, the programme's progress and the chips (guide,
// channels, aspect, favourite). While the channel panel is open the end side makes room for it,
// and what has no room in the strip left beside the panel is left out rather than squeezed. A
// compact window leaves no strip worth the name: there the panel stands between the top row and
// the bottom block, which keep the whole width, and covers only the transport, which gives way.
Item {
    id: root

    required property PlayerScreenModel screen
    readonly property var guide: screen.info.guide
    readonly property bool panelOpen: screen.chrome.panel === PlayerPanel.Channels
    readonly property bool panelBetweenRows: panelOpen && ZvTheme.windowSizeOf(width) === ZvWindowSize.Compact
    // The room kept clear at the end edge.
    readonly property real endRoom: panelOpen && !panelBetweenRows ? 330 : 20
    // How far the open channel panel keeps from the top and the bottom edges.
    readonly property real panelTop: panelBetweenRows ? topRow.y + topRow.height + 12 : 12
    readonly property real panelBottom: panelBetweenRows ? height - bottomBlock.y + 12 : 12

    FavoriteToggle {
        id: favorites
    }

    PlayerScrims {
        anchors.fill: parent
        sideScrim: root.panelOpen
    }

    // The live and quality badges of the name, beside it or, when the name would have to give
    // way to them, at the start of the line below.
    component LiveBadges: Row {
        spacing: ZvTheme.space4

        ZvBadge {
            anchors.verticalCenter: parent.verticalCenter
            tone: ZvBadgeTone.live
            label: L10n.liveBadge
            dense: true
        }

        ZvQualityBadge {
            objectName: "playerLiveQuality"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.screen.info.liveQuality !== ""
            label: root.screen.info.liveQuality
            dense: true
        }
    }

    // The top row gives way from the end of the strip beside an open panel, or of a narrow
    // window: first the name block with the logo (once the name would get less than
    // `minimumNameWidth`), then the buttons at the end; Back always stays.
    Row {
        id: topRow

        readonly property real minimumNameWidth: 56
        readonly property bool trailingShown: width >= back.width + spacing + trailing.implicitWidth
        readonly property real nameWidth: width - back.width - logo.width - trailing.implicitWidth - 3 * spacing
        readonly property bool identityShown: trailingShown && nameWidth >= minimumNameWidth

        objectName: "playerTopRow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: ZvTheme.space10
        anchors.rightMargin: root.endRoom
        y: 16
        spacing: ZvTheme.space5

        PlayerIconButton {
            id: back

            objectName: "playerBack"
            icon: ZvIcons.back
            label: L10n.back
            diameter: 44
            iconSize: 20
            onActivated: root.screen.exit()
        }

        ZvChannelLogo {
            id: logo

            anchors.verticalCenter: parent.verticalCenter
            visible: topRow.identityShown
            size: 40
            name: root.screen.info.title
            logo: root.guide.logo
        }

        Column {
            id: nameBlock

            // The badges stay beside the name while the whole name fits with them.
            readonly property bool badgesBeside: Math.ceil(titleMetrics.advanceWidth) + nameRow.spacing + besideBadges.implicitWidth <= width
            readonly property real captionRoom: badgesBeside ? width : width - belowBadges.implicitWidth - captionRow.spacing
            // Beside badges a mere ellipsis would say nothing.
            readonly property bool captionShown: root.screen.info.channelCaption !== "" && (badgesBeside || captionRoom >= 48)

            objectName: "playerNameBlock"
            anchors.verticalCenter: parent.verticalCenter
            visible: topRow.identityShown
            width: Math.max(0, topRow.nameWidth)
            spacing: ZvTheme.space1

            Row {
                id: nameRow

                width: parent.width
                spacing: ZvTheme.space4

                ZvContentText {
                    id: title

                    objectName: "playerTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    // The title's own width, measured apart: a wrapping text's implicit width
                    // follows the width it is given.
                    width: Math.min(Math.ceil(titleMetrics.advanceWidth), nameBlock.badgesBeside ? parent.width - besideBadges.width - parent.spacing : parent.width)
                    text: root.screen.info.title
                    maxLines: 1
                    style: ZvTheme.text.titleSmall.withSize(15).withColor(ZvTheme.textPrimary)

                    TextMetrics {
                        id: titleMetrics

                        font: title.font
                        text: title.text
                    }
                }

                LiveBadges {
                    id: besideBadges

                    objectName: "playerBadgesBeside"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: nameBlock.badgesBeside
                }
            }

            Row {
                id: captionRow

                width: parent.width
                visible: !nameBlock.badgesBeside || nameBlock.captionShown
                spacing: ZvTheme.space4

                LiveBadges {
                    id: belowBadges

                    objectName: "playerBadgesBelow"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !nameBlock.badgesBeside
                }

                ZvLabel {
                    objectName: "playerCaption"
                    anchors.verticalCenter: parent.verticalCenter
                    width: nameBlock.captionRoom
                    visible: nameBlock.captionShown
                    text: root.screen.info.channelCaption
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: ZvTheme.text.caption.withColor(ZvTheme.textSecondary)
                }
            }
        }

        Row {
            id: trailing

            anchors.verticalCenter: parent.verticalCenter
            visible: topRow.trailingShown
            spacing: ZvTheme.space5

            PlayerIconButton {
                objectName: "playerFullscreen"
                icon: ZvIcons.fullscreen
                label: root.screen.fullscreen ? L10n.exitFullScreen : L10n.fullScreen
                diameter: 40
                iconSize: 20
                onActivated: root.screen.toggleFullscreen()
            }

            PlayerIconButton {
                objectName: "playerSettingsButton"
                icon: ZvIcons.cc
                label: L10n.playbackSettings
                diameter: 40
                iconSize: 20
                onActivated: root.screen.chrome.openPanel(PlayerPanel.Settings)
            }

            PlayerIconButton {
                objectName: "playerLockButton"
                icon: ZvIcons.lock
                label: L10n.lockControls
                diameter: 40
                iconSize: 20
                outlined: true
                onActivated: root.screen.chrome.setLocked(true)
            }
        }
    }

    VideoGlass {
        id: zapGlass

        objectName: "playerZapColumn"
        anchors.left: parent.left
        anchors.leftMargin: ZvTheme.space12
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: zapColumn.implicitHeight + 12
        radius: width / 2

        Column {
            id: zapColumn

            anchors.centerIn: parent

            PlayerIconButton {
                objectName: "playerChannelUp"
                icon: ZvIcons.chevU
                label: L10n.channelUp
                diameter: 44
                iconSize: 20
                onActivated: root.screen.zapping.zapAdjacent(false)
            }

            Item {
                width: 44
                height: number.implicitHeight + 12

                ZvLabel {
                    id: number

                    anchors.centerIn: parent
                    readingDirection: Qt.LeftToRight
                    text: root.guide.number !== "" ? root.guide.number : "–"
                    style: ZvTheme.typographyEn.numeric.withSize(12).withColor(ZvTheme.textPrimary)
                }
            }

            PlayerIconButton {
                objectName: "playerChannelDown"
                icon: ZvIcons.chevD
                label: L10n.channelDown
                diameter: 44
                iconSize: 20
                onActivated: root.screen.zapping.zapAdjacent(true)
            }
        }
    }

    // The transport's area: from the start edge to 20 short of the room kept at the end, so that
    // the play button sits on the screen's centre, under the buffering spinner, while no panel is
    // open. Where the centre would bring it over the zap column it moves towards the end just
    // enough, and where it has no room beside the column it is left out.
    Item {
        id: transportArea

        // The zap column's far side, from the start edge.
        readonly property real zapColumnEnd: zapGlass.anchors.leftMargin + zapGlass.width
        readonly property real shift: Math.max(0, zapColumnEnd - (width - transport.width) / 2)

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: root.endRoom - ZvTheme.space10
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Row {
            id: transport

            objectName: "playerTransport"
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            anchors.centerIn: parent
            // The row itself is never mirrored: the shift goes left in a mirrored chrome.
            anchors.horizontalCenterOffset: transportArea.LayoutMirroring.enabled ? -transportArea.shift : transportArea.shift
            visible: !root.panelBetweenRows && transportArea.width - transportArea.zapColumnEnd >= width
            spacing: ZvTheme.liveTransportSpacing

            PlayerIconButton {
                objectName: "playerBack10"
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.rew
                label: L10n.back10Seconds
                diameter: 52
                iconSize: 28
                onActivated: root.screen.input.seekBy(false)
            }

            PlayPauseButton {
                objectName: "playerPlayPause"
                playing: root.screen.playing
                onActivated: root.screen.togglePlay()
            }

            PlayerIconButton {
                objectName: "playerForward10"
                anchors.verticalCenter: parent.verticalCenter
                enabled: root.screen.behindLive
                icon: ZvIcons.fwd
                label: L10n.forward10Seconds
                diameter: 52
                iconSize: 28
                onActivated: root.screen.input.seekBy(true)
            }
        }
    }

    // The bottom block. Beside an open panel in a narrow window each of its rows is left out when
    // the strip is too narrow for it: the guide needs room for a few words beside the live pill,
    // the programme's times room for a bar between them and the chips room for one chip.
    Column {
        id: bottomBlock

        readonly property real minimumGuideWidth: 96
        readonly property real minimumBarWidth: 48
        readonly property real minimumChipsWidth: 96

        objectName: "playerBottomBlock"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: ZvTheme.space13
        anchors.rightMargin: root.endRoom + ZvTheme.space4
        anchors.bottomMargin: ZvTheme.space9
        spacing: ZvTheme.space6

        Row {
            objectName: "playerGuideRow"
            width: parent.width
            visible: width >= livePill.implicitWidth + spacing + bottomBlock.minimumGuideWidth
            spacing: ZvTheme.space8

            Column {
                anchors.bottom: parent.bottom
                width: parent.width - livePill.width - parent.spacing
                spacing: ZvTheme.space2

                ZvLabel {
                    width: parent.width
                    visible: !root.guide.hasNow
                    text: L10n.noGuideData
                    elide: Text.ElideRight
                    style: ZvTheme.text.titleSmall.withSize(15).withColor(ZvTheme.textSecondary)
                }

                ZvLabel {
                    objectName: "playerNowRange"
                    width: parent.width
                    visible: root.guide.hasNow
                    text: ZvTheme.text.overlineText(root.guide.nowLabel)
                    elide: Text.ElideRight
                    style: ZvTheme.text.overline.withSize(ZvTheme.localeName === "ar" ? 12 : 10).withColor(ZvTheme.accentLight)
                }

                ZvContentText {
                    objectName: "playerProgramme"
                    width: parent.width
                    visible: root.guide.hasNow
                    text: root.guide.nowTitle
                    maxLines: 1
                    style: ZvTheme.text.titleSmall.withSize(17).withColor(ZvTheme.textPrimary)
                }

                ZvContentText {
                    width: parent.width
                    visible: root.guide.hasNext
                    text: root.guide.nextLabel + " · " + L10n.isolated(root.guide.nextTitle)
                    maxLines: 1
                    style: ZvTheme.text.caption.withColor(ZvTheme.textSecondary)
                }
            }

            ZvPressable {
                id: livePill

                objectName: "playerLivePill"
                anchors.bottom: parent.bottom
                implicitWidth: pillRow.implicitWidth + 24
                implicitHeight: 32
                pressedScale: 0.97
                button: true
                semanticLabel: pillLabel.text
                onTap: {
                    if (root.screen.behindLive)
                        root.screen.goLive();
                }

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: root.screen.behindLive ? Qt.alpha(ZvTheme.white, 0.14) : ZvTheme.liveBadge
                    border.width: root.screen.behindLive ? 1 : 0
                    border.color: Qt.alpha(ZvTheme.white, 0.25)
                }

                Row {
                    id: pillRow

                    anchors.centerIn: parent
                    spacing: ZvTheme.space3

                    ZvLiveDot {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 8
                        color: root.screen.behindLive ? ZvTheme.textMuted : ZvTheme.white
                    }

                    ZvLabel {
                        id: pillLabel

                        anchors.verticalCenter: parent.verticalCenter
                        text: root.screen.behindLive ? L10n.backToLive : L10n.liveBadge
                        style: ZvTheme.text.bodySmall.withSize(12).withWeight(800).withColor(ZvTheme.white)
                    }
                }
            }
        }

        Row {
            objectName: "playerProgrammeTimes"
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            width: parent.width
            visible: root.guide.hasNow && width >= startTime.implicitWidth + endTime.implicitWidth + 2 * spacing + bottomBlock.minimumBarWidth
            spacing: ZvTheme.space6

            ZvLabel {
                id: startTime

                anchors.verticalCenter: parent.verticalCenter
                readingDirection: Qt.LeftToRight
                text: root.guide.nowStart
                style: ZvTheme.typographyEn.numeric.withSize(11).withColor(ZvTheme.textPrimary)
            }

            ProgrammeBar {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - startTime.width - endTime.width - 2 * parent.spacing
                progress: root.guide.progress
            }

            ZvLabel {
                id: endTime

                anchors.verticalCenter: parent.verticalCenter
                readingDirection: Qt.LeftToRight
                text: root.guide.nowStop
                style: ZvTheme.typographyEn.numeric.withSize(11).withColor(ZvTheme.textSecondary)
            }
        }

        PlayerChipStrip {
            objectName: "playerLiveChips"
            width: parent.width
            visible: width >= bottomBlock.minimumChipsWidth

            PlayerChip {
                objectName: "guideChip"
                label: L10n.guide
                icon: ZvIcons.epg
                onActivated: root.screen.openGuide()
            }

            PlayerChip {
                objectName: "channelsChip"
                label: L10n.channelsLabel
                icon: ZvIcons.list
                active: root.panelOpen
                onActivated: root.panelOpen ? root.screen.chrome.closePanel() : root.screen.chrome.openPanel(PlayerPanel.Channels)
            }

            PlayerChip {
                objectName: "aspectChip"
                label: root.screen.info.aspectLabel
                icon: ZvIcons.aspect
                onActivated: root.screen.cycleAspect()
            }

            PlayerChip {
                objectName: "favoriteChip"
                label: L10n.favorite
                icon: root.screen.info.favorite ? ZvIcons.heartFill : ZvIcons.heart
                iconColor: root.screen.info.favorite ? ZvTheme.accent : undefined
                toggled: root.screen.info.favorite
                onActivated: favorites.toggle(FavoriteToggle.Live, root.screen.info.channelId)
            }
        }
    }
}
