import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Zelvo

// The first page's picture on its 412 by 480 canvas: an account card signed in and online, with
// the kinds of source around it and a play tile, over two tilted orbits, the outer one reaching
// past the canvas's sides (the page scales the art to show it whole). Pieces are placed from
// the canvas's physical edges in every language; the rows inside them follow the layout.
Item {
    id: art

    width: OnboardingArt.canvasWidth
    height: OnboardingArt.canvasHeight

    component OrbitRing: Shape {
        id: ring

        property color tint

        x: 206 - width / 2
        y: 235 - height / 2
        rotation: -14
        antialiasing: true
        Accessible.ignored: true

        ShapePath {
            strokeColor: ring.tint
            strokeWidth: 1
            fillColor: "transparent"

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2
                radiusY: ring.height / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    OrbitRing {
        objectName: "connectOuterOrbit"
        width: OnboardingArt.outerOrbitWidth
        height: OnboardingArt.outerOrbitHeight
        tint: Qt.alpha(ZvTheme.white, 0.10)
    }

    OrbitRing {
        width: 380
        height: 160
        tint: Qt.alpha(ZvTheme.accent, 0.18)
    }

    OnboardingRise {
        objectName: "connectAccountCard"
        x: 66
        y: 132
        width: 280
        height: card.height

        ZvShadow {
            anchors.fill: card
            radius: ZvTheme.radius13
            color: Qt.alpha(ZvTheme.shadow, 0.55)
            offsetY: 24
            blur: 60
        }

        ZvGlass {
            id: card

            width: parent.width
            height: cardContent.implicitHeight + 36
            radius: ZvTheme.radius13
            padding: ZvTheme.space9

            ColumnLayout {
                id: cardContent

                width: parent.width
                spacing: ZvTheme.space7

                RowLayout {
                    Layout.fillWidth: true
                    spacing: ZvTheme.space6

                    Rectangle {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        radius: ZvTheme.radius7
                        color: Qt.alpha(ZvTheme.accent, 0.16)

                        ZvIcon {
                            anchors.centerIn: parent
                            icon: ZvIcons.server
                            size: 20
                            color: ZvTheme.accent
                        }
                    }

                    Column {
                        Layout.fillWidth: true
                        spacing: ZvTheme.space1

                        ZvContentText {
                            width: parent.width
                            text: "Xtream Codes"
                            style: ZvTheme.text.titleSmall
                            maxLines: 1
                        }

                        // Two lines where one cannot hold it, rather than a cut count.
                        ZvLabel {
                            width: parent.width
                            text: L10n.livingRoomChannels
                            style: ZvTheme.text.caption
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }

                    Rectangle {
                        Layout.preferredWidth: online.implicitWidth + 14
                        Layout.preferredHeight: 20
                        radius: ZvTheme.radius4
                        color: Qt.alpha(ZvTheme.success, 0.14)

                        ZvLabel {
                            id: online

                            anchors.centerIn: parent
                            text: L10n.online
                            style: ZvTheme.text.caption.withSize(10.5).withWeight(800).withColor(ZvTheme.success)
                        }
                    }
                }

                Column {
                    Layout.fillWidth: true
                    spacing: ZvTheme.space4

                    OnboardingMockField {
                        width: parent.width
                        icon: ZvIcons.link
                        value: "http://tv.example.net:8080"
                    }

                    OnboardingMockField {
                        width: parent.width
                        icon: ZvIcons.user
                        value: "living_room"
                        masked: true
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: ZvTheme.space5

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 3
                        radius: ZvTheme.radius2
                        color: ZvTheme.success
                    }

                    ZvIcon {
                        icon: ZvIcons.check
                        size: 18
                        color: ZvTheme.success
                    }
                }
            }
        }
    }

    OnboardingRise {
        x: 26
        y: 64
        width: playlistChip.width
        height: playlistChip.height
        delay: 150
        rotation: -6

        OnboardingGlassChip {
            id: playlistChip

            icon: ZvIcons.playlist
            tint: ZvTheme.accentLight
            label: L10n.m3uPlaylist
        }
    }

    OnboardingRise {
        x: art.width - 22 - width
        y: 84
        width: guideChip.width
        height: guideChip.height
        delay: 250
        rotation: 5

        OnboardingGlassChip {
            id: guideChip

            icon: ZvIcons.epg
            tint: ZvTheme.info
            label: L10n.epgGuide
        }
    }

    OnboardingRise {
        x: 48
        y: 392
        width: fileChip.width
        height: fileChip.height
        delay: 350
        rotation: 4

        OnboardingGlassChip {
            id: fileChip

            icon: ZvIcons.file
            tint: ZvTheme.textPrimary
            label: L10n.localM3uFile
        }
    }

    OnboardingRise {
        x: art.width - 54 - width
        y: 380
        width: 54
        height: 54
        delay: 450
        rotation: -8

        ZvShadow {
            anchors.fill: playTile
            radius: ZvTheme.radius10
            color: Qt.alpha(ZvTheme.accent, 0.6)
            offsetY: 10
            blur: 30
            spread: -8
        }

        Rectangle {
            id: playTile

            anchors.fill: parent
            radius: ZvTheme.radius10
            color: ZvTheme.accent

            ZvIcon {
                anchors.centerIn: parent
                icon: ZvIcons.play
                size: 28
                color: ZvTheme.onAccent
            }
        }
    }
}
