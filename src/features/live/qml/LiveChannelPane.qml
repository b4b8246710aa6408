import QtQuick
import Zelvo

// The wide live screen's pane of the selected channel, over a soft glow: its preview (a tap or
// its full-screen button plays it), a heading row (logo; name and number over the current
// programme's title; the favourite heart; the guide button) and its short schedule. Only the glow
// without a selected channel.
Item {
    id: root

    required property LiveScreenViewModel live
    required property FavoriteToggle favorites
    // Where the preview starts, from the pane's top.
    property real topInset: 24

    objectName: "livePane"

    ZvAmbient {
        color: ZvTheme.accent
        size: Qt.size(root.width * 0.6, 260)
        intensity: 0.16
        coreLeft: root.width * 0.2
        coreTop: 40
    }

    Flickable {
        id: scroller

        objectName: "livePaneScroll"
        anchors.fill: parent
        visible: root.live.hasSelection
        clip: true
        contentHeight: column.height + root.topInset + ZvChromeInsets.bottom + 24
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            x: 24
            y: root.topInset
            width: scroller.width - 48
            spacing: ZvTheme.space9

            LivePreview {
                objectName: "livePreview"
                width: column.width
                channel: root.live.selectedChannel
                nowNext: root.live.selectedNowNext
                radius: ZvTheme.radius12
                active: root.visible && root.live.hasSelection
                onFullScreen: root.live.playSelected()
            }

            Item {
                objectName: "paneHeading"
                width: column.width
                height: Math.max(52, texts.implicitHeight)

                ZvChannelLogo {
                    id: logo

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    size: 52
                    name: root.live.selectedName
                    logo: root.live.selectedLogo
                }

                Column {
                    id: texts

                    anchors.left: logo.right
                    anchors.leftMargin: ZvTheme.space7
                    anchors.right: heart.left
                    anchors.rightMargin: ZvTheme.space4
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ZvTheme.space1

                    Row {
                        width: parent.width
                        spacing: ZvTheme.space3

                        ZvContentText {
                            objectName: "paneChannel"
                            width: Math.min(implicitWidth, parent.width - (number.visible ? number.width + parent.spacing : 0))
                            text: root.live.selectedName
                            style: ZvTheme.text.bodySmall.withColor(ZvTheme.textSecondary)
                            maxLines: 1
                            wrapMode: Text.NoWrap
                        }

                        ZvLabel {
                            id: number

                            objectName: "paneNumber"
                            visible: text.length > 0
                            text: root.live.selectedNumberLabel
                            style: ZvTheme.text.bodySmall.withColor(ZvTheme.textMuted)
                        }
                    }

                    ZvContentText {
                        objectName: "paneTitle"
                        width: parent.width
                        text: root.live.selectedTitle
                        style: ZvTheme.text.title.withSize(19)
                        maxLines: 2
                    }
                }

                ZvFavoriteButton {
                    id: heart

                    objectName: "paneFavorite"
                    anchors.right: guideButton.left
                    anchors.rightMargin: ZvTheme.space3
                    anchors.verticalCenter: parent.verticalCenter
                    isFavorite: root.live.selectedFavorite
                    onChanged: root.favorites.toggle(FavoriteToggle.Live, root.live.selectedId)
                }

                ZvButton {
                    id: guideButton

                    objectName: "paneGuide"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    label: L10n.guide
                    icon: ZvIcons.epg
                    variant: ZvButtonVariant.Tonal
                    size: ZvButtonSize.Sm
                    onTap: root.live.openGuide()
                }
            }

            LiveSchedule {
                objectName: "liveSchedule"
                width: column.width
                channel: root.live.selectedChannel
            }
        }
    }
}
