import QtQuick
import QtQuick.Layouts
import Zelvo

// The second page's picture on its 412 by 480 canvas: three posters fanned out and, below them,
// a live match playing. Pieces are placed from the canvas's physical edges in every language; the
// rows inside them follow the layout.
Item {
    id: art

    width: OnboardingArt.canvasWidth
    height: OnboardingArt.canvasHeight

    OnboardingRise {
        x: 34
        y: 84
        width: 150
        height: 225
        delay: 100
        rotation: -11

        ZvPoster {
            width: parent.width
            opacity: 0.9
            source: "assets/onboarding/p-neon.jpg"
            title: "Neon Requiem"
        }
    }

    OnboardingRise {
        x: art.width - 34 - width
        y: 84
        width: 150
        height: 225
        delay: 200
        rotation: 11

        ZvPoster {
            width: parent.width
            opacity: 0.9
            source: "assets/onboarding/p-hollow.jpg"
            title: "Hollow Crown District"
        }
    }

    OnboardingRise {
        x: 116
        y: 44
        width: 180
        height: 270

        ZvShadow {
            anchors.fill: parent
            radius: ZvTheme.radius8
            color: Qt.alpha(ZvTheme.shadow, 0.7)
            offsetY: 30
            blur: 60
        }

        ZvPoster {
            width: parent.width
            source: "assets/onboarding/p-meridian.jpg"
            title: "The Last Meridian"
            badges: [
                ZvQualityBadge {
                    label: "4K"
                }
            ]
        }

        Rectangle {
            anchors.fill: parent
            radius: ZvTheme.radius8
            color: "transparent"
            border.width: 1
            border.color: Qt.alpha(ZvTheme.white, 0.12)
        }
    }

    OnboardingRise {
        objectName: "libraryNowPlaying"
        x: 40
        y: 340
        width: art.width - 80
        height: nowPlaying.height
        delay: 350

        ZvGlass {
            id: nowPlaying

            width: parent.width
            height: nowPlayingRow.implicitHeight + 24
            radius: ZvTheme.radius11
            padding: ZvTheme.space6

            RowLayout {
                id: nowPlayingRow

                width: parent.width
                spacing: ZvTheme.space6

                ZvThumb {
                    Layout.preferredWidth: 96
                    Layout.preferredHeight: 54
                    radius: ZvTheme.radius7
                    source: "assets/onboarding/b-stadium.jpg"
                    // A picture without words: the texts beside it speak for it.
                    Accessible.ignored: true
                    topStart: ZvLiveBadge {
                        dense: true
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: ZvTheme.space3

                    ZvContentText {
                        Layout.fillWidth: true
                        text: "Pulse Sports 1 · FHD"
                        style: ZvTheme.text.caption.withColor(ZvTheme.info)
                        maxLines: 1
                    }

                    ZvContentText {
                        Layout.fillWidth: true
                        text: "Coastal FC vs Northern United"
                        style: ZvTheme.text.titleSmall.withSize(14)
                        maxLines: 1
                    }

                    ZvProgressBar {
                        Layout.fillWidth: true
                        value: 0.12
                    }
                }
            }
        }
    }
}
