import QtQuick
import Zelvo

// Kit C5: progress bars, the loaders and the live dot, and skeletons in the shapes of a poster
// with its texts and of a list row.
Column {
    id: root

    spacing: 18

    Column {
        width: parent.width
        spacing: 12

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
        gap: 26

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
            spacing: 8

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
        spacing: 12

        ZvSkeleton {
            width: 84
            height: 126
            radius: 14
        }

        Column {
            id: posterTexts

            width: parent.width - 84 - parent.spacing
            spacing: 10

            ZvSkeleton {
                width: posterTexts.width
                height: 74
                radius: 14
            }

            ZvSkeleton {
                width: posterTexts.width * 0.7
                height: 14
                radius: 10
            }

            ZvSkeleton {
                width: posterTexts.width * 0.45
                height: 12
                radius: 10
            }
        }
    }

    Row {
        width: parent.width
        spacing: 12

        ZvSkeleton {
            width: 42
            height: 42
            radius: 12
        }

        Column {
            id: rowTexts

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 42 - parent.spacing
            spacing: 8

            ZvSkeleton {
                width: rowTexts.width * 0.5
                height: 12
                radius: 10
            }

            ZvSkeleton {
                width: rowTexts.width * 0.8
                height: 10
                radius: 10
            }
        }
    }
}
