import QtQuick
import Zelvo

// The player's settings panel: audio track, subtitles with their size and style, playback speed
// (not for live channels), video quality and aspect mode, under a header with the title and a
// Done button. Every choice applies at once. From the model's two-column width on, the sections
// stand in two columns (audio and subtitles, then the rest); narrower, in one. The content below
// the header scrolls.
//
//   PlayerSettingsPanel {
//       controller: player.controller
//       aspect: player.aspect
//       onAspectChosen: mode => player.aspect = mode
//       onClose: player.closePanel()
//   }
Item {
    id: root

    // The screen's PlaybackController, as the player screen's model hands it out.
    property var controller
    property int aspect: AspectMode.Fit
    readonly property alias model: panel
    readonly property bool twoColumns: width >= panel.twoColumnWidth

    signal aspectChosen(int mode)
    signal close

    PlayerSettingsPanelModel {
        id: panel

        controller: root.controller
        aspect: root.aspect
        onAspectChosen: mode => root.aspectChosen(mode)
        onCloseRequested: root.close()
    }

    Item {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: closeButton.height

        ZvLabel {
            objectName: "settingsTitle"
            anchors.left: parent.left
            anchors.right: closeButton.left
            anchors.rightMargin: ZvTheme.space4
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.playbackSettings
            style: ZvTheme.text.title.withSize(17)
            maximumLineCount: 1
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }

        ZvIconButton {
            id: closeButton

            objectName: "settingsDone"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.close
            variant: ZvIconButtonVariant.Plain
            size: ZvIconButtonSize.Md
            boxSize: 36
            iconSize: 18
            semanticLabel: L10n.done
            onTap: panel.close()
        }
    }

    Flickable {
        id: scroller

        objectName: "settingsScroller"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.topMargin: ZvTheme.space6
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: sections.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: sections

            readonly property real columnWidth: root.twoColumns ? (width - columnSpacing) / 2 : width
            readonly property real sectionSpacing: root.twoColumns ? ZvTheme.space7 : ZvTheme.space8

            width: scroller.width
            columns: root.twoColumns ? 2 : 1
            columnSpacing: ZvTheme.space11
            rowSpacing: ZvTheme.space8

            Column {
                objectName: "settingsFirstColumn"
                width: sections.columnWidth
                spacing: sections.sectionSpacing

                PlayerSettingsSection {
                    objectName: "audioSection"
                    width: parent.width
                    icon: ZvIcons.audio
                    heading: L10n.audioTrack

                    Column {
                        width: parent.width
                        spacing: ZvTheme.space2

                        Repeater {
                            model: panel.audioOptions

                            PlayerSettingsOption {
                                required property var model
                                required property int index

                                objectName: "audio_" + index
                                width: parent.width
                                label: model.label
                                detail: model.detail
                                selected: model.selected
                                onTap: panel.chooseAudio(index)
                            }
                        }
                    }
                }

                PlayerSettingsSection {
                    objectName: "subtitleSection"
                    width: parent.width
                    icon: ZvIcons.cc
                    heading: L10n.subtitles

                    Column {
                        width: parent.width
                        spacing: ZvTheme.space4

                        Flow {
                            width: parent.width
                            spacing: ZvTheme.space3

                            Repeater {
                                model: panel.subtitleChips

                                ZvChip {
                                    required property var model
                                    required property int index

                                    objectName: "subtitle_" + index
                                    small: true
                                    label: model.label
                                    selected: model.selected
                                    onTap: panel.chooseSubtitle(index)
                                }
                            }
                        }

                        ZvPressable {
                            id: styleToggle

                            objectName: "styleToggle"
                            implicitWidth: styleRow.implicitWidth
                            implicitHeight: Math.max(styleRow.implicitHeight, 28)
                            pressedScale: 0.97
                            button: true
                            dimWhenDisabled: false
                            semanticLabel: L10n.sizeAndStyle
                            toggled: panel.styleOpen
                            onTap: panel.toggleStyle()

                            ZvFocusRing {
                                radius: ZvTheme.radius5
                                shown: styleToggle.interaction.focused
                            }

                            Row {
                                id: styleRow

                                anchors.verticalCenter: parent.verticalCenter
                                spacing: ZvTheme.space2

                                ZvLabel {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: L10n.sizeAndStyle
                                    style: ZvTheme.text.bodySmall.withWeight(800)
                                    color: ZvTheme.textSecondary
                                }

                                ZvIcon {
                                    objectName: "styleChevron"
                                    anchors.verticalCenter: parent.verticalCenter
                                    icon: panel.styleOpen ? ZvIcons.chevD : ZvIcons.chevR
                                    size: 14
                                    color: ZvTheme.textSecondary
                                }
                            }
                        }

                        ZvSegmented {
                            objectName: "sizeSegments"
                            width: parent.width
                            visible: panel.styleOpen
                            segments: [
                                ZvSegment {
                                    value: 0
                                    label: L10n.small
                                },
                                ZvSegment {
                                    value: 1
                                    label: L10n.medium
                                },
                                ZvSegment {
                                    value: 2
                                    label: L10n.large
                                }
                            ]
                            selected: panel.subtitleSize
                            onChanged: value => panel.chooseSubtitleSize(value)
                        }

                        ZvSegmented {
                            objectName: "styleSegments"
                            width: parent.width
                            visible: panel.styleOpen
                            segments: [
                                ZvSegment {
                                    value: 0
                                    label: L10n.outline
                                },
                                ZvSegment {
                                    value: 1
                                    label: L10n.shadow
                                },
                                ZvSegment {
                                    value: 2
                                    label: L10n.box
                                }
                            ]
                            selected: panel.subtitleStyle
                            onChanged: value => panel.chooseSubtitleStyle(value)
                        }
                    }
                }
            }

            Column {
                objectName: "settingsSecondColumn"
                width: sections.columnWidth
                spacing: sections.sectionSpacing

                PlayerSettingsSection {
                    objectName: "speedSection"
                    width: parent.width
                    visible: panel.speedSegments.count > 0
                    icon: ZvIcons.speed
                    heading: L10n.playbackSpeed

                    PlayerSettingsSpeedStrip {
                        width: parent.width
                        segments: panel.speedSegments
                        onChosen: index => panel.chooseSpeed(index)
                    }
                }

                PlayerSettingsSection {
                    objectName: "qualitySection"
                    width: parent.width
                    icon: ZvIcons.hd
                    heading: L10n.videoQuality

                    Column {
                        width: parent.width
                        spacing: ZvTheme.space2

                        Repeater {
                            model: panel.qualityOptions

                            PlayerSettingsOption {
                                required property var model
                                required property int index

                                objectName: "quality_" + index
                                width: parent.width
                                label: model.label
                                badge: model.badge
                                selected: model.selected
                                onTap: panel.chooseQuality(index)
                            }
                        }
                    }
                }

                PlayerSettingsSection {
                    objectName: "aspectSection"
                    width: parent.width
                    icon: ZvIcons.aspect
                    heading: L10n.aspectRatio

                    Flow {
                        width: parent.width
                        spacing: ZvTheme.space3

                        Repeater {
                            model: panel.aspectChips

                            ZvChip {
                                required property var model
                                required property int index

                                objectName: "aspect_" + index
                                small: true
                                label: model.label
                                selected: model.selected
                                onTap: panel.chooseAspect(index)
                            }
                        }
                    }
                }
            }
        }
    }
}
