import QtQuick
import QtQuick.Window
import Zelvo

// The settings destination: the header (the title and the search button, or the search field and
// its cancel button), the account card, then each section's title over its group of rows, or the
// no-match line. One centred column at most 640 wide for every window size. The view-model owns
// every value, the search and what each row does; this file lays them out.
Rectangle {
    id: root

    readonly property alias model: settings

    objectName: "settingsScreen"
    color: ZvTheme.canvas

    // Choosing the tab again brings back the top.
    function resetToRoot() {
        page.contentY = 0;
    }

    // Each reads the revision, so that its binding follows the search.
    function shows(entry) {
        return settings.search.revision >= 0 && settings.search.shows(entry);
    }

    function showsSection(section) {
        return settings.search.revision >= 0 && settings.search.showsSection(section);
    }

    SettingsViewModel {
        id: settings

        pickSheet: pickSheet
        audioSheet: audioSheet
        subtitleSheet: subtitleSheet
        sourcesSheet: sourcesSheet
        storage.clearDialog: clearDialog
    }

    ZvAmbient {
        color: ZvTheme.accent
        intensity: 0.12
        size: Qt.size(360, 240)
        coreRight: 40
        coreTop: -60
    }

    Flickable {
        id: page

        objectName: "settingsPage"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(body.height, height + 1)
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        Column {
            id: body

            width: page.width
            topPadding: ZvTheme.space8
            bottomPadding: ZvChromeInsets.bottom + ZvTheme.space12

            SettingsHeader {
                objectName: "settingsHeader"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(648, parent.width)
                search: settings.search
            }

            Column {
                id: content

                objectName: "settingsContent"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(640, body.width - 32)
                topPadding: ZvTheme.space8
                spacing: ZvTheme.space11

                SettingsAccountCard {
                    objectName: "accountCard"
                    width: parent.width
                    visible: settings.search.accountCardShown
                    account: settings.accountCard
                }

                SettingsSection {
                    objectName: "section_general"
                    width: parent.width
                    title: L10n.general
                    visible: root.showsSection("general")

                    ZvListRow {
                        objectName: "row_language"
                        visible: root.shows("language")
                        title: L10n.language
                        icon: ZvIcons.translate
                        value: settings.languageValue
                        chevron: true
                        onTap: settings.chooseLanguage()
                    }

                    ZvListRow {
                        objectName: "row_startScreen"
                        visible: root.shows("startScreen")
                        title: L10n.settingsStartScreen
                        icon: ZvIcons.home
                        value: settings.startScreenValue
                        chevron: true
                        onTap: settings.chooseStartScreen()
                    }

                    ZvListRow {
                        objectName: "row_autoplayNext"
                        visible: root.shows("autoplayNext")
                        title: L10n.autoPlayNextEpisode
                        subtitle: L10n.startsAfterCountdown
                        icon: ZvIcons.autoplay
                        trailing: ZvSwitch {
                            objectName: "switch_autoplayNext"
                            value: settings.autoplayNext
                            semanticLabel: L10n.autoPlayNextEpisode
                            onChanged: value => settings.setAutoplayNext(value)
                        }
                    }
                }

                SettingsSection {
                    objectName: "section_playback"
                    width: parent.width
                    title: L10n.playbackAndPlayer
                    visible: root.showsSection("playback")

                    ZvListRow {
                        objectName: "row_preferredPlayer"
                        visible: root.shows("preferredPlayer")
                        title: L10n.preferredPlayer
                        icon: ZvIcons.play
                        value: L10n.playerName
                    }

                    ZvListRow {
                        objectName: "row_hardwareDecoding"
                        visible: root.shows("hardwareDecoding")
                        title: L10n.settingsHardwareDecoding
                        subtitle: L10n.smootherPlayback
                        icon: ZvIcons.cpu
                        trailing: ZvSwitch {
                            objectName: "switch_hardwareDecoding"
                            value: settings.hardwareDecoding
                            semanticLabel: L10n.settingsHardwareDecoding
                            onChanged: value => settings.setHardwareDecoding(value)
                        }
                    }

                    ZvListRow {
                        objectName: "row_audioLanguage"
                        visible: root.shows("audioLanguage")
                        title: L10n.audioLanguage
                        icon: ZvIcons.audio
                        value: settings.audioValue
                        chevron: true
                        onTap: settings.chooseAudioLanguages()
                    }

                    ZvListRow {
                        objectName: "row_subtitles"
                        visible: root.shows("subtitles")
                        title: L10n.subtitleSettings
                        icon: ZvIcons.cc
                        value: settings.subtitleValue
                        chevron: true
                        onTap: settings.editSubtitles()
                    }

                    ZvListRow {
                        objectName: "row_defaultQuality"
                        visible: root.shows("defaultQuality")
                        title: L10n.settingsDefaultQuality
                        icon: ZvIcons.hd
                        value: settings.qualityValue
                        chevron: true
                        onTap: settings.chooseQuality()
                    }
                }

                SettingsSection {
                    objectName: "section_appearance"
                    width: parent.width
                    title: L10n.appearance
                    visible: root.showsSection("appearance")

                    SettingsThemeBlock {
                        objectName: "row_theme"
                        visible: root.shows("theme")
                        theme: settings.theme
                        onChosen: theme => settings.setTheme(theme)
                    }
                }

                SettingsSection {
                    objectName: "section_guide"
                    width: parent.width
                    title: L10n.tvGuideEpg
                    visible: settings.accountCard.active && root.showsSection("guide")

                    ZvListRow {
                        objectName: "row_guideSources"
                        visible: root.shows("guideSources")
                        title: L10n.epgSources
                        icon: ZvIcons.epg
                        value: settings.guideSourcesValue
                        chevron: true
                        onTap: settings.editGuideSources()
                    }

                    ZvListRow {
                        objectName: "row_guideRefresh"
                        visible: root.shows("guideRefresh")
                        title: L10n.epgRefresh
                        subtitle: settings.guideUpdatedLine
                        icon: ZvIcons.refresh
                        value: settings.guideRefreshValue
                        chevron: true
                        onTap: settings.chooseGuideRefresh()
                    }

                    ZvListRow {
                        objectName: "row_guideShift"
                        visible: root.shows("guideShift")
                        title: L10n.guideTimeShift
                        icon: ZvIcons.clock
                        value: settings.guideShiftValue
                        chevron: true
                        onTap: settings.chooseGuideShift()
                    }
                }

                SettingsSection {
                    objectName: "section_playlist"
                    width: parent.width
                    title: L10n.playlist
                    visible: root.showsSection("playlist")

                    ZvListRow {
                        objectName: "row_autoUpdate"
                        visible: root.shows("autoUpdate")
                        title: L10n.settingsAutoUpdatePlaylist
                        subtitle: L10n.onLaunchOnceADay
                        icon: ZvIcons.playlist
                        trailing: ZvSwitch {
                            objectName: "switch_autoUpdate"
                            value: settings.autoUpdatePlaylist
                            semanticLabel: L10n.settingsAutoUpdatePlaylist
                            onChanged: value => settings.setAutoUpdatePlaylist(value)
                        }
                    }
                }

                SettingsSection {
                    objectName: "section_security"
                    width: parent.width
                    title: L10n.securityAndAccounts
                    visible: root.showsSection("security")

                    ZvListRow {
                        objectName: "row_parental"
                        visible: root.shows("parental")
                        title: L10n.parentalControls
                        subtitle: settings.parentalSubtitle
                        icon: ZvIcons.shield
                        iconColor: ZvTheme.warning
                        iconBackground: Qt.alpha(ZvTheme.warning, 0.14)
                        chevron: true
                        onTap: settings.openParentalControls()
                    }

                    ZvListRow {
                        objectName: "row_accounts"
                        visible: root.shows("accounts")
                        title: L10n.manageIptvAccounts
                        icon: ZvIcons.server
                        value: settings.accountsValue
                        chevron: true
                        onTap: settings.accountCard.manageAccounts()
                    }
                }

                SettingsSection {
                    objectName: "section_storage"
                    width: parent.width
                    title: L10n.storage
                    visible: root.showsSection("storage")

                    SettingsStorageCard {
                        objectName: "storageCard"
                        visible: root.shows("cache")
                        storage: settings.storage
                    }
                }

                SettingsSection {
                    objectName: "section_about"
                    width: parent.width
                    title: L10n.about
                    visible: root.showsSection("about")

                    ZvListRow {
                        objectName: "row_version"
                        visible: root.shows("version")
                        title: L10n.version
                        icon: ZvIcons.info
                        value: settings.versionValue
                    }

                    ZvListRow {
                        objectName: "row_legal"
                        visible: root.shows("legal")
                        title: L10n.legalNotice
                        subtitle: L10n.legalNoticeText
                        icon: ZvIcons.file
                    }
                }

                // 40 below the header: the column's own 16 and these 24.
                Item {
                    width: parent.width
                    height: noMatch.height + 24
                    visible: settings.search.noMatchText.length > 0

                    ZvLabel {
                        id: noMatch

                        objectName: "noSettingsMatch"
                        y: 24
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: settings.search.noMatchText
                        style: ZvTheme.text.body
                        color: ZvTheme.textSecondary
                    }
                }
            }
        }
    }

    Component {
        id: pickSheet

        SettingsPickSheet {}
    }

    Component {
        id: audioSheet

        SettingsAudioSheet {}
    }

    Component {
        id: subtitleSheet

        SettingsSubtitleSheet {
            model: settings
        }
    }

    Component {
        id: sourcesSheet

        SettingsSourcesSheet {}
    }

    Component {
        id: clearDialog

        ZvDialog {
            id: dialog

            objectName: "clearCacheDialog"
            icon: ZvIcons.trash
            tone: ZvDialogTone.Danger
            title: L10n.clearCacheQuestion
            message: L10n.clearCacheExplanation
            actions: [
                ZvButton {
                    objectName: "clearCacheCancel"
                    label: L10n.cancel
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Sm
                    onTap: ZvOverlays.pop(dialog, false)
                },
                ZvButton {
                    objectName: "clearCacheConfirm"
                    label: L10n.clearCache
                    variant: ZvButtonVariant.Destructive
                    size: ZvButtonSize.Sm
                    onTap: ZvOverlays.pop(dialog, true)
                }
            ]
        }
    }
}
