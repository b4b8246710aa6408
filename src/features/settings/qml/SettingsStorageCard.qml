import QtQuick
import Zelvo

// The storage card: the cache's title with its breakdown and total, the usage bar (artwork, guide
// and the rest in proportion, then an empty stretch), and "Clear cache". Without figures (while
// measuring, or after a failure) only the title, the empty track and the button show.
Item {
    id: card

    required property SettingsStorage storage
    // Rounded by the group it is in.
    property real topCornerRadius: 0
    property real bottomCornerRadius: 0

    function colourOf(part) {
        switch (part) {
        case "images":
            return ZvTheme.accent;
        case "guide":
            return ZvTheme.info;
        default:
            return ZvTheme.textPrimary;
        }
    }

    implicitHeight: column.height + 32

    Column {
        id: column

        x: 16
        y: 16
        width: card.width - 32
        spacing: ZvTheme.space6

        Row {
            width: parent.width
            spacing: ZvTheme.space6

            Rectangle {
                width: 38
                height: 38
                radius: ZvTheme.radius7
                color: ZvTheme.surfaceContainerHigh

                ZvIcon {
                    anchors.centerIn: parent
                    icon: ZvIcons.database
                    size: 18
                    color: ZvTheme.textPrimary
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 38 - total.width - 2 * parent.spacing
                spacing: ZvTheme.space1

                ZvLabel {
                    objectName: "storageTitle"
                    width: parent.width
                    text: L10n.cache
                    style: ZvTheme.text.titleSmall.withSize(14.5)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                ZvLabel {
                    objectName: "storageBreakdown"
                    width: parent.width
                    visible: card.storage.known
                    text: card.storage.breakdown
                    style: ZvTheme.text.caption
                    color: ZvTheme.textSecondary
                    wrapMode: Text.Wrap
                }
            }

            ZvLabel {
                id: total

                objectName: "storageTotal"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.storage.known
                text: card.storage.total
                style: ZvTheme.text.numeric.withSize(13)
                readingDirection: Qt.LeftToRight
            }
        }

        Rectangle {
            objectName: "storageTrack"
            width: parent.width
            height: 6
            radius: ZvTheme.radius4
            color: Qt.alpha(ZvTheme.white, 0.08)

            Row {
                id: segments

                readonly property var weights: card.storage.segments
                readonly property real totalWeight: weights.reduce((sum, segment) => sum + segment.weight, 0)
                readonly property real filledWidth: width - spacing * Math.max(0, weights.length - 1)

                anchors.fill: parent
                spacing: ZvTheme.space1

                Repeater {
                    model: segments.weights

                    // The empty stretch at the end keeps its place but shows the track.
                    Rectangle {
                        required property var modelData

                        objectName: "storageSegment_" + modelData.part
                        width: segments.filledWidth * modelData.weight / segments.totalWeight
                        height: segments.height
                        radius: ZvTheme.radius4
                        opacity: modelData.part === "free" ? 0 : 1
                        color: card.colourOf(modelData.part)
                    }
                }
            }
        }

        ZvButton {
            objectName: "clearCacheButton"
            variant: ZvButtonVariant.Danger
            size: ZvButtonSize.Sm
            icon: ZvIcons.trash
            label: L10n.clearCache
            onTap: card.storage.clearCache()
        }
    }
}
