import QtQuick
import Zelvo

// Badges, metadata lines and brand marks as screens place them.
Rectangle {
    id: root

    property bool liveShown: true
    property var metaItems: [rating, "2024", "Drama", "2h 4m"]

    color: "black"

    Column {
        x: 10
        y: 10
        spacing: 10

        Row {
            spacing: 8

            ZvLiveBadge {
                objectName: "live"
                visible: root.liveShown
            }
            ZvPinBadge {
                objectName: "pin"
            }
            ZvPinBadge {
                objectName: "densePin"
                dense: true
            }
            ZvFreshBadge {
                objectName: "fresh"
            }
            ZvQualityBadge {
                objectName: "quality"
                label: "4k hdr"
            }
            ZvBadge {
                objectName: "soft"
                label: "2h 4m"
                tone: ZvBadgeTone.soft
            }
        }

        ZvMetaLine {
            objectName: "meta"
            items: root.metaItems
        }

        ZvMetaLine {
            objectName: "single"
            items: ["2024"]
        }

        ZvMetaLine {
            objectName: "empty"
        }

        Row {
            spacing: 30

            ZvLogoMark {
                objectName: "orbiting"
                size: 36
                animate: true
                period: 4000
            }
            ZvLogoMark {
                objectName: "still"
                size: 112
                glow: true
            }
            ZvBrandLockup {
                objectName: "lockup"
            }
        }
    }

    ZvRating {
        id: rating

        objectName: "rating"
        value: "8.4"
    }
}
