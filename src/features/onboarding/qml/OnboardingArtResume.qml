import QtQuick
import QtQuick.Layouts
import Zelvo

// The third page's picture on its 412 by 480 canvas: an episode waiting where it was left, a
// beating heart, and a strip of favourite channels. Pieces are placed from the canvas's physical
// edges in every language; the rows inside them follow the layout.
Item {
    id: art

    width: OnboardingArt.canvasWidth
    height: OnboardingArt.canvasHeight

    OnboardingRise {
        objectName: "resumeCard"
        x: 36
        y: 74
        width: art.width - 72
        height: resumeCard.height

        ZvGlass {
            id: resumeCard

            width: parent.width
            height: resumeColumn.implicitHeight + 20
            radius: ZvTheme.radius13
            padding: ZvTheme.space5

            Column {
                id: resumeColumn

                width: parent.width
                spacing: ZvTheme.space6

                ZvThumb {
                    id: frame

                    width: parent.width
                    radius: ZvTheme.radius9
                    scrim: true
                    source: "assets/onboarding/b-hollow.jpg"
                    // A picture without words: the texts beside it speak for it.
                    Accessible.ignored: true
                    centre: ZvGlass {
                        width: 58
                        height: 58
                        radius: width / 2
                        light: true

                        ZvIcon {
                            anchors.centerIn: parent
                            icon: ZvIcons.play
                            size: 28
                        }
                    }

                    ColumnLayout {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: ZvTheme.space7
                        spacing: ZvTheme.space4

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: ZvTheme.space4

                            ZvContentText {
                                Layout.fillWidth: true
                                text: "Hollow Crown District"
                                style: ZvTheme.text.titleSmall
                                maxLines: 1
                            }

                            ZvLabel {
                                text: L10n.eighteenMinLeft
                                style: ZvTheme.text.caption.withColor(ZvTheme.textPrimary)
                            }
                        }

                        ZvProgressBar {
                            Layout.fillWidth: true
                            value: 0.64
                        }
                    }
                }

                RowLayout {
                    x: 6
                    width: parent.width - 12
                    spacing: ZvTheme.space4

                    ZvLabel {
                        Layout.fillWidth: true
                        text: L10n.resumeS3E4AshOnTheAvenue
                        style: ZvTheme.text.bodySmall
                        elide: Text.ElideRight
                    }

                    ZvLabel {
                        text: "34:52"
                        style: ZvTheme.typographyEn.numeric.withColor(ZvTheme.accentLight)
                        readingDirection: Qt.LeftToRight
                    }
                }
            }
        }
    }

    OnboardingHeartBadge {
        objectName: "heartBadge"
        x: art.width - 30 - width
        y: 36
    }

    OnboardingRise {
        objectName: "favoritesStrip"
        x: 56
        y: 340
        width: art.width - 112
        height: favorites.height
        delay: 250

        ZvGlass {
            id: favorites

            width: parent.width
            height: favoritesRow.implicitHeight + 28
            radius: ZvTheme.radius11

            RowLayout {
                id: favoritesRow

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: ZvTheme.space8
                anchors.rightMargin: ZvTheme.space8
                anchors.verticalCenter: parent.verticalCenter
                spacing: ZvTheme.space5

                Repeater {
                    model: [
                        {
                            "name": "Meridian News",
                            "palette": 0
                        },
                        {
                            "name": "Pulse Sports 1",
                            "palette": 1
                        },
                        {
                            "name": "Wave",
                            "palette": 6
                        },
                        {
                            "name": "Kitezoo",
                            "palette": 5
                        }
                    ]

                    ZvChannelLogo {
                        required property var modelData

                        name: modelData.name
                        size: 40
                        gradient: OnboardingArt.logoPaletteEntry(modelData.palette)
                    }
                }

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                }

                Column {
                    ZvLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "24"
                        style: ZvTheme.text.headlineSmall.withSize(18)
                    }

                    ZvLabel {
                        text: L10n.favoritesCaption
                        style: ZvTheme.text.caption
                    }
                }
            }
        }
    }
}
