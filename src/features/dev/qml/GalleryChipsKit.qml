import QtQuick
import Zelvo

// Kit C2: filter chips (one of three chosen, a year chip that comes and goes), the badges in
// their tones and dense forms, and a metadata line.
Column {
    id: root

    required property GalleryViewModel gallery

    spacing: ZvTheme.space9

    GalleryLab {
        label: "Filter chips"
    }

    GalleryWrap {
        width: parent.width
        gap: ZvTheme.space4

        ZvChip {
            objectName: "chipAll"
            label: "All"
            selected: root.gallery.filterIndex === 0
            onTap: root.gallery.filterIndex = 0
        }

        ZvChip {
            objectName: "chipMovies"
            label: "Movies"
            selected: root.gallery.filterIndex === 1
            onTap: root.gallery.filterIndex = 1
        }

        ZvChip {
            objectName: "chipChannels"
            label: "Channels"
            icon: ZvIcons.live
            selected: root.gallery.filterIndex === 2
            onTap: root.gallery.filterIndex = 2
        }

        ZvChip {
            label: "Genre"
            trailingIcon: ZvIcons.chevD
            selected: false
            onTap: {}
        }

        ZvChip {
            objectName: "chipYear"
            label: root.gallery.yearChip ? "2026" : "+ Year"
            tone: root.gallery.yearChip ? ZvChipTone.Ember : ZvChipTone.Neutral
            trailingIcon: root.gallery.yearChip ? ZvIcons.close : -1
            selected: false
            onTap: root.gallery.yearChip = !root.gallery.yearChip
        }

        ZvChip {
            label: "Sports"
            small: true
            icon: ZvIcons.trending
            count: "142"
            selected: false
            onTap: {}
        }
    }

    GalleryLab {
        label: "Badges"
    }

    GalleryWrap {
        width: parent.width
        gap: ZvTheme.space4

        ZvLiveBadge {}

        Repeater {
            model: ["4K", "4K HDR", "FHD", "HD"]

            ZvQualityBadge {
                required property string modelData

                label: modelData
            }
        }

        ZvFreshBadge {}

        ZvBadge {
            label: "16+"
            tone: ZvBadgeTone.soft
        }

        ZvPinBadge {}
    }

    GalleryWrap {
        width: parent.width
        gap: ZvTheme.space4

        ZvLiveBadge {
            dense: true
        }

        ZvQualityBadge {
            label: "FHD"
            dense: true
        }

        ZvPinBadge {
            dense: true
        }
    }

    GalleryLab {
        label: "Metadata line"
    }

    ZvMetaLine {
        width: parent.width
        items: [rating, "2026", "Sci-Fi · Drama", "2h 18m"]
    }

    ZvRating {
        id: rating

        value: "8.6"
    }
}
