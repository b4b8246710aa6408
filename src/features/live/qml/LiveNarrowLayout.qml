import QtQuick
import QtQuick.Window
import Zelvo

// The live screen in windows narrower than 840, one scrolling column: the header (the title, the
// search button and the guide button), the selected channel's preview and now/next card, the
// category chips and the channel list. A tap on a channel plays it. The filter and the order
// chosen in the wide layout stay in force.
Item {
    id: root

    required property LiveScreenViewModel live
    required property FavoriteToggle favorites
    readonly property real sideInset: ZvTheme.windowSizeOf(Window.width) === ZvWindowSize.Compact ? 20 : 32

    objectName: "liveNarrow"

    LiveChannelListView {
        id: list

        objectName: "channelList"
        anchors.fill: parent
        sideInset: root.sideInset
        bottomMargin: ZvChromeInsets.bottom + ZvTheme.space8
        live: root.live
        favorites: root.favorites

        header: Column {
            width: list.width
            bottomPadding: ZvTheme.space4
            spacing: ZvTheme.space6

            ScreenHeader {
                width: parent.width
                title: L10n.liveTvTitle
                actions: [
                    ZvIconButton {
                        id: searchButton

                        objectName: "liveSearch"
                        icon: ZvIcons.search
                        variant: ZvIconButtonVariant.Plain
                        size: ZvIconButtonSize.Md
                        semanticLabel: L10n.search
                        onTap: root.live.openSearch()
                    },
                    ZvButton {
                        objectName: "liveGuide"
                        y: (searchButton.height - height) / 2
                        label: L10n.guide
                        icon: ZvIcons.epg
                        variant: ZvButtonVariant.Tonal
                        size: ZvButtonSize.Sm
                        onTap: root.live.openGuide()
                    }
                ]
            }

            Column {
                x: root.sideInset
                width: parent.width - 2 * root.sideInset
                spacing: ZvTheme.space6
                visible: root.live.hasSelection

                LivePreview {
                    objectName: "livePreview"
                    width: parent.width
                    channel: root.live.selectedChannel
                    nowNext: root.live.selectedNowNext
                    radius: ZvTheme.radius11
                    active: visible
                    onFullScreen: root.live.playSelected()
                }

                NowNextCard {
                    objectName: "liveNowNext"
                    width: parent.width
                    channel: root.live.selectedChannel
                    nowNext: root.live.selectedNowNext
                    favorite: root.live.selectedFavorite
                }
            }

            ListView {
                id: chips

                objectName: "categoryChips"
                width: parent.width
                height: 50
                orientation: ListView.Horizontal
                spacing: ZvTheme.space4
                leftMargin: root.sideInset
                rightMargin: root.sideInset
                boundsBehavior: Flickable.StopAtBounds
                model: root.live.categories
                Accessible.role: Accessible.List
                Accessible.name: L10n.liveTvTitle

                delegate: ZvChip {
                    id: chip

                    required property var model

                    objectName: "chip_" + model.key
                    y: (chips.height - height) / 2
                    label: model.label
                    icon: model.icon
                    count: model.countText
                    selected: model.current
                    onTap: root.live.categoryKey = chip.model.key
                }
            }
        }

        footer: LiveNoChannels {
            width: list.width
            visible: root.live.count === 0
            height: visible ? implicitHeight : 0
        }
    }
}
