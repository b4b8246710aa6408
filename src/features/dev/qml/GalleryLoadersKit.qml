import QtQuick
import Zelvo

// Kit C5: progress bars, the loaders and the live dot, and skeletons in the shapes of a poster
// with its texts and of a list row.
Column {
    id: root

    spacing: ZvTheme.space9

    Column {
        width: parent.width
        spacing: ZvTheme.space6

        ZvProgressBar {
            width: parent.width
            value: 0.64
        }

        ZvProgressBar {
            width: parent.width
            value: 0.38
            thick: true
        }

        ZvProgressBar {
            width: parent.width
            value: 0.75
            info: true
        }
    }

    GalleryWrap {
        width: parent.width
        gap: ZvTheme.galleryLoadersGap

        ZvOrbitLoader {
            size: 56
        }

        ZvSpinner {
            size: 28
            strokeWidth: 3
            color: ZvTheme.accent
        }

        ZvEqualizer {
            size: 18
            color: ZvTheme.accent
        }

        Row {
            spacing: ZvTheme.space4

            ZvLiveDot {
                anchors.verticalCenter: parent.verticalCenter
                size: 8
                color: ZvTheme.accent
            }

            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: "Live now"
                style: ZvTheme.text.titleSmall.withSize(13).withWeight(800)
            }
        }
    }

    GalleryLab {
        label: "Skeletons"
    }

    Row {
        width: parent.width
        spacing: ZvTheme.space6

        ZvSkeleton {
            width: 84
            height: 126
            radius: ZvTheme.radius8
        }

        Column {
            id: posterTexts

            width: parent.width - 84 - parent.spacing
            spacing: ZvTheme.space5

            ZvSkeleton {
                width: posterTexts.width
                height: 74
                radius: ZvTheme.radius8
            }

            ZvSkeleton {
                width: posterTexts.width * 0.7
                height: 14
                radius: ZvTheme.radius6
            }

            ZvSkeleton {
                width: posterTexts.width * 0.45
                height: 12
                radius: ZvTheme.radius6
            }
        }
    }

    Row {
        width: parent.width
        spacing: ZvTheme.space6

        ZvSkeleton {
            width: 42
            height: 42
            radius: ZvTheme.radius7
        }

        Column {
            id: rowTexts

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 42 - parent.spacing
            spacing: ZvTheme.space4

            ZvSkeleton {
                width: rowTexts.width * 0.5
                height: 12
                radius: ZvTheme.radius6
            }

            ZvSkeleton {
                width: rowTexts.width * 0.8
                height: 10
                radius: ZvTheme.radius6
            }
        }
    }
}
