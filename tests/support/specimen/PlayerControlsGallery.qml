import QtQuick
import Zelvo

// The player's small controls over a dark, picture-like backdrop: icon buttons plain, outlined,
// faint, disabled and focused; the transport row with play and pause; chips; the level pill; the
// seek badges; the programme bar; a scrub bar mid-drag with its bubble and one idle; and the
// subtitle overlay in its three styles with an Arabic and an English line. Time rows stay left to
// right in Arabic. The page is scaled down to fit small windows whole.
Item {
    id: gallery

    readonly property real margin: 20
    // Laid out at least this wide, then scaled to the window.
    readonly property real layoutWidth: Math.max(width - 2 * margin, 560)
    readonly property real fit: Math.min(1, (width - 2 * margin) / layoutWidth, (height - 2 * margin) / page.implicitHeight)
    readonly property var cue: ["مرحبا بكم في نشرة المساء", "Welcome to the evening news"]

    objectName: "playerControlsGallery"

    component Heading: ZvLabel {
        style: ZvTheme.text.overline
        color: ZvTheme.textSecondary
    }

    component Caption: ZvLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        style: ZvTheme.text.caption
        color: ZvTheme.textSecondary
    }

    // A control over its caption.
    component Specimen: Column {
        property alias caption: label.text
        default property alias control: holder.data

        spacing: 8

        Item {
            id: holder

            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }

        Caption {
            id: label
        }
    }

    component TimeLabel: ZvLabel {
        anchors.verticalCenter: parent.verticalCenter
        readingDirection: Qt.LeftToRight
        style: ZvTheme.typographyEn.numeric.withSize(11).withColor(ZvTheme.textPrimary)
    }

    // The picture under the controls: a dusky scene of soft coloured light.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#1D2B3F"
            }

            GradientStop {
                position: 0.55
                color: "#3A2A3C"
            }

            GradientStop {
                position: 1
                color: "#12151C"
            }
        }
    }

    Rectangle {
        x: gallery.width * 0.55
        y: gallery.height * 0.1
        width: gallery.width * 0.6
        height: width
        radius: width / 2
        color: "#6B4A3A"
        opacity: 0.35
    }

    Rectangle {
        x: -gallery.width * 0.2
        y: gallery.height * 0.55
        width: gallery.width * 0.7
        height: width
        radius: width / 2
        color: "#2E5A6B"
        opacity: 0.3
    }

    PlayerScrims {
        anchors.fill: parent
        sideScrim: true
    }

    Column {
        id: page

        x: gallery.margin
        y: gallery.margin
        width: gallery.layoutWidth
        spacing: 18
        scale: gallery.fit
        transformOrigin: Item.TopLeft

        Heading {
            text: "Icon buttons · play and pause"
        }

        Flow {
            width: parent.width
            spacing: 18

            Specimen {
                caption: "plain"

                PlayerIconButton {
                    icon: ZvIcons.back
                    label: "Back"
                    diameter: 44
                    iconSize: 20
                    onActivated: {}
                }
            }

            Specimen {
                caption: "outlined"

                PlayerIconButton {
                    icon: ZvIcons.lock
                    label: "Lock controls"
                    diameter: 40
                    iconSize: 20
                    outlined: true
                    onActivated: {}
                }
            }

            Specimen {
                caption: "0.85"

                PlayerIconButton {
                    icon: ZvIcons.next
                    label: "Next episode"
                    diameter: 52
                    iconSize: 20
                    baseOpacity: 0.85
                    onActivated: {}
                }
            }

            Specimen {
                caption: "disabled"

                PlayerIconButton {
                    icon: ZvIcons.prev
                    label: "Previous episode"
                    diameter: 52
                    iconSize: 20
                    baseOpacity: 0.85
                    enabled: false
                }
            }

            Specimen {
                caption: "focused"

                PlayerIconButton {
                    icon: ZvIcons.settings
                    label: "Playback settings"
                    diameter: 44
                    iconSize: 20
                    onActivated: {}
                    Component.onCompleted: forceActiveFocus(Qt.TabFocusReason)
                }
            }

            Specimen {
                caption: "paused"

                PlayPauseButton {
                    playing: false
                    onActivated: {}
                }
            }
        }

        // The transport row: left to right in either language.
        Row {
            objectName: "galleryTransport"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            PlayerIconButton {
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.rew
                label: "Back 10 seconds"
                diameter: 56
                iconSize: 28
                onActivated: {}
            }

            PlayPauseButton {
                playing: true
                onActivated: {}
            }

            PlayerIconButton {
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.fwd
                label: "Forward 10 seconds"
                diameter: 56
                iconSize: 28
                onActivated: {}
            }
        }

        Heading {
            text: "Chips"
        }

        Flow {
            width: parent.width
            spacing: 8

            PlayerChip {
                icon: ZvIcons.aspect
                label: L10n.fit
                onActivated: {}
            }

            PlayerChip {
                icon: ZvIcons.speed
                label: "\u20661.25×\u2069"
                onActivated: {}
            }

            PlayerChip {
                icon: ZvIcons.hd
                label: "1080p"
                onActivated: {}
            }

            PlayerChip {
                icon: ZvIcons.list
                label: L10n.channelsLabel
                active: true
                onActivated: {}
            }

            PlayerChip {
                icon: ZvIcons.heartFill
                iconColor: ZvTheme.accent
                label: L10n.favorite
                onActivated: {}
            }
        }

        Heading {
            text: "Level · seek badges · programme"
        }

        Row {
            spacing: 24

            LevelPill {
                icon: ZvIcons.volume
                level: 0.35
                label: "Volume"
            }

            SeekBadge {
                anchors.verticalCenter: parent.verticalCenter
                forward: false
                seconds: 20
            }

            SeekBadge {
                anchors.verticalCenter: parent.verticalCenter
                forward: true
                seconds: 10
            }

            VideoGlass {
                width: 52
                height: 150
                radius: 26

                Column {
                    anchors.centerIn: parent
                    spacing: 6

                    PlayerIconButton {
                        icon: ZvIcons.chevU
                        label: "Channel up"
                        onActivated: {}
                    }

                    ZvLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        style: ZvTheme.typographyEn.numeric.withSize(12).withColor(ZvTheme.textPrimary)
                        readingDirection: Qt.LeftToRight
                        text: "104"
                    }

                    PlayerIconButton {
                        icon: ZvIcons.chevD
                        label: "Channel down"
                        onActivated: {}
                    }
                }
            }
        }

        // The programme row: left to right in either language.
        Row {
            width: parent.width
            spacing: 12
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            TimeLabel {
                id: startTime

                text: "20:00"
            }

            ProgrammeBar {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - startTime.width - endTime.width - 2 * parent.spacing
                progress: 0.4
            }

            TimeLabel {
                id: endTime

                text: "21:00"
                color: ZvTheme.textSecondary
            }
        }

        Heading {
            text: "Scrub bar · dragging and idle"
        }

        Item {
            width: parent.width
            height: 40
        }

        ScrubBar {
            id: dragged

            objectName: "galleryScrubDragging"
            width: parent.width
            position: 1520000
            duration: 5400000
            buffered: 2400000
            onSeek: {}
            Component.onCompleted: scrubModel.beginDrag(0)

            // Held at 62 % of the track, whatever its width.
            Connections {
                function onGeometryChanged() {
                    Qt.callLater(() => dragged.scrubModel.dragTo(dragged.scrubModel.trackWidth * 0.62));
                }

                target: dragged.scrubModel
            }
        }

        ScrubBar {
            width: parent.width
            position: 1520000
            duration: 5400000
            buffered: 2400000
            onSeek: {}
        }

        Heading {
            text: "Subtitles · outline · shadow · box"
        }

        Flow {
            width: parent.width
            spacing: 12

            Repeater {
                model: ["outline", "shadow", "box"]

                Rectangle {
                    required property string modelData

                    width: 272
                    height: 153
                    radius: 8
                    color: "#2B3A4A"
                    clip: true

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: parent.height / 2
                        color: "#D8C7A8"
                        opacity: 0.55
                    }

                    SubtitleOverlay {
                        anchors.fill: parent
                        lines: gallery.cue
                        size: "large"
                        style: parent.modelData
                        bottomInset: 10
                        sideInset: 8
                    }
                }
            }
        }
    }
}
