import QtQuick
import Zelvo

// The narrow live screen's card of the selected channel: its logo, name and number, the current
// title (or "No guide data") and the favourite heart; under them, only while a programme is on
// air, the current programme with its progress beside the next one with its length.
//
//   NowNextCard { width: column.width; channel: selected; nowNext: selectedGuide; favourite: isFavorite }
Rectangle {
    id: root

    property var channel
    property var nowNext
    property bool favorite: false
    readonly property liveGuideFace face: guide.face

    implicitHeight: content.implicitHeight + 32
    radius: ZvTheme.radius11
    color: ZvTheme.cardFill
    border.width: 1
    border.color: ZvTheme.outlineVariant

    LiveGuideModel {
        id: guide

        objectName: "nowNextGuide"
        channel: root.channel
        nowNext: root.nowNext
    }

    FavoriteToggle {
        id: favorites
    }

    Column {
        id: content

        x: 16
        y: 16
        width: root.width - 32
        spacing: ZvTheme.space6

        Item {
            width: parent.width
            height: Math.max(44, heading.implicitHeight)

            ZvChannelLogo {
                id: logo

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                size: 44
                name: root.face.channelName
                logo: root.face.logo
            }

            Column {
                id: heading

                anchors.left: logo.right
                anchors.leftMargin: ZvTheme.space6
                anchors.right: heart.left
                anchors.rightMargin: ZvTheme.space4
                anchors.verticalCenter: parent.verticalCenter
                spacing: ZvTheme.space1

                Row {
                    width: parent.width
                    spacing: ZvTheme.space3

                    ZvContentText {
                        objectName: "cardChannelName"
                        width: Math.min(implicitWidth, parent.width - number.width - parent.spacing)
                        text: root.face.channelName
                        style: ZvTheme.text.titleSmall
                        maxLines: 1
                    }

                    ZvLabel {
                        id: number

                        objectName: "cardChannelNumber"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.face.number.length > 0
                        width: visible ? implicitWidth : 0
                        text: root.face.number
                        style: ZvTheme.typographyEn.numeric.withSize(11).withColor(ZvTheme.textMuted)
                    }
                }

                ZvContentText {
                    objectName: "cardTitle"
                    width: parent.width
                    text: root.face.title
                    style: ZvTheme.text.bodySmall.withColor(ZvTheme.textSecondary)
                    maxLines: 1
                }
            }

            ZvFavoriteButton {
                id: heart

                objectName: "cardFavorite"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                isFavorite: root.favorite
                onChanged: favorites.toggle(FavoriteToggle.Live, root.face.channelId)
            }
        }

        Row {
            objectName: "cardSlots"
            width: parent.width
            visible: root.face.hasNow
            spacing: ZvTheme.space5

            ScheduleSlot {
                objectName: "nowSlot"
                width: (parent.width - parent.spacing) / 2
                height: Math.max(implicitHeight, nextSlot.implicitHeight)
                label: root.face.nowLabel
                title: root.face.nowTitle
                highlighted: true

                ZvProgressBar {
                    width: parent.width
                    value: root.face.progress
                }
            }

            ScheduleSlot {
                id: nextSlot

                objectName: "nextSlot"
                width: (parent.width - parent.spacing) / 2
                height: Math.max(implicitHeight, 0)
                opacity: root.face.hasNext ? 1 : 0
                label: root.face.nextLabel
                title: root.face.nextTitle
                Accessible.ignored: !root.face.hasNext

                ZvLabel {
                    width: parent.width
                    text: root.face.nextRuntime
                    style: ZvTheme.text.caption.withColor(ZvTheme.textMuted)
                    Accessible.ignored: true
                }
            }
        }
    }
}
