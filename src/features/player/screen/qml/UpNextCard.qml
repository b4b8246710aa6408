import QtQuick
import Zelvo

// The card that counts down to the next episode: its picture filling up as the seconds run, "Up
// next in 7" as an overline (in capitals in the Latin type set), its title and "S1 · E3", then
// Play now and Cancel.
VideoGlass {
    id: root

    required property PlayerScreenModel screen
    // How far the countdown has run, 0 to 1.
    property real progress: 0

    radius: ZvTheme.radius11
    padding: ZvTheme.space7
    shadowColor: Qt.alpha(ZvTheme.shadow, 0.55)
    shadowOffsetY: 24
    shadowBlur: 60
    implicitHeight: column.implicitHeight + 2 * padding

    Column {
        id: column

        width: parent.width
        spacing: ZvTheme.space5

        Row {
            width: parent.width
            spacing: ZvTheme.space6

            ZvThumb {
                width: 120
                height: 68
                radius: ZvTheme.radius6
                source: root.screen.info.nextImage
                scrim: true
                progress: root.progress
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 120 - parent.spacing
                spacing: ZvTheme.space1

                ZvLabel {
                    objectName: "upNextCountdown"
                    text: ZvTheme.text.overlineText(L10n.upNextIn(root.screen.info.upNextSeconds))
                    style: ZvTheme.text.overline.withColor(ZvTheme.accentLight)
                }

                ZvContentText {
                    width: parent.width
                    text: root.screen.info.nextTitle
                    maxLines: 2
                    style: ZvTheme.text.titleSmall.withSize(14)
                }

                ZvLabel {
                    text: root.screen.info.nextSeasonEpisode
                    style: ZvTheme.text.caption
                }
            }
        }

        Row {
            width: parent.width
            spacing: ZvTheme.space4

            ZvButton {
                objectName: "upNextPlayNow"
                width: parent.width - cancel.width - parent.spacing
                label: L10n.playNow
                icon: ZvIcons.play
                variant: ZvButtonVariant.Primary
                size: ZvButtonSize.Sm
                onTap: root.screen.playNextEpisode()
            }

            ZvButton {
                id: cancel

                objectName: "upNextCancel"
                label: L10n.cancel
                variant: ZvButtonVariant.Ghost
                size: ZvButtonSize.Sm
                onTap: root.screen.cancelUpNext()
            }
        }
    }
}
