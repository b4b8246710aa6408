import QtQuick
import Zelvo

// One account in the profiles grid: its square (colour pair, decorations, initials, kind badge,
// the star of the default account, the editing layer), its name and the line under it (at most
// two lines). The ring marks the highlighted account (accent, with a glow) and keyboard focus
// (light); the square changes over 240 ms, also under reduce motion. Spoken as a button named by
// the account's name and kind; it shrinks to 0.97 while pressed.
ZvPressable {
    id: tile

    required property string accountId
    required property string name
    required property string initials
    required property string badge
    required property string caption
    required property bool expired
    required property color gradientStart
    required property color gradientEnd
    required property bool isDefault
    required property bool highlighted
    property bool editing: false

    readonly property real side: Math.min(108, width)
    readonly property bool ringShown: highlighted || interaction.focused
    readonly property int changeDuration: ZvTheme.durationMedium

    pressedScale: 0.97
    button: true
    semanticLabel: name + ", " + badge
    implicitHeight: column.implicitHeight

    component Fade: NumberAnimation {
        duration: tile.changeDuration
    }

    Column {
        id: column

        width: parent.width
        spacing: 0

        Item {
            width: parent.width
            height: tile.side

            Item {
                id: squareBox

                anchors.horizontalCenter: parent.horizontalCenter
                width: tile.side
                height: tile.side

                ZvShadow {
                    objectName: "tileRestShadow"
                    anchors.fill: parent
                    radius: ZvTheme.radius15
                    color: Qt.alpha(ZvTheme.shadow, 0.8)
                    offsetY: 14
                    blur: 30
                    spread: -14
                    opacity: tile.ringShown ? 0 : 1

                    Behavior on opacity  {
                        Fade {
                        }
                    }
                }

                ZvShadow {
                    objectName: "tileGlow"
                    anchors.fill: parent
                    radius: ZvTheme.radius15
                    color: Qt.alpha(ZvTheme.accent, 0.7)
                    offsetY: 18
                    blur: 36
                    spread: -12
                    opacity: tile.highlighted && !tile.interaction.focused ? 1 : 0

                    Behavior on opacity  {
                        Fade {
                        }
                    }
                }

                ZvShadow {
                    objectName: "tileRing"
                    anchors.fill: parent
                    radius: ZvTheme.radius15
                    color: tile.interaction.focused ? ZvTheme.textPrimary : ZvTheme.accent
                    spread: 5
                    opacity: tile.ringShown ? 1 : 0

                    Behavior on opacity  {
                        Fade {
                        }
                    }

                    Behavior on color  {
                        ColorAnimation {
                            duration: tile.changeDuration
                        }
                    }
                }

                ZvShadow {
                    anchors.fill: parent
                    radius: ZvTheme.radius15
                    color: ZvTheme.background
                    spread: 3
                    opacity: tile.ringShown ? 1 : 0

                    Behavior on opacity  {
                        Fade {
                        }
                    }
                }

                AccountSquare {
                    objectName: "tileSquare"
                    anchors.fill: parent
                    radius: ZvTheme.radius15
                    decorated: true
                    startColor: tile.gradientStart
                    endColor: tile.gradientEnd
                }

                ZvLabel {
                    objectName: "tileInitials"
                    anchors.centerIn: parent
                    text: tile.initials
                    style: AccountLooks.tileInitials
                    readingDirection: Qt.LeftToRight
                    maximumLineCount: 1
                    Accessible.ignored: true
                }

                Rectangle {
                    objectName: "tileBadge"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: ZvTheme.space4
                    width: badgeText.width + 14
                    height: 20
                    radius: ZvTheme.radius4
                    color: Qt.alpha(ZvTheme.black, 0.45)

                    ZvLabel {
                        id: badgeText

                        objectName: "tileBadgeText"
                        anchors.centerIn: parent
                        text: tile.badge
                        style: AccountLooks.kindBadge(ZvTheme.text.upperCaseOverlines)
                        Accessible.ignored: true
                    }
                }

                Rectangle {
                    objectName: "tileDefaultStar"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.margins: ZvTheme.space4
                    width: 26
                    height: 26
                    radius: ZvTheme.profileBadgeRadius
                    color: Qt.alpha(ZvTheme.black, 0.45)
                    visible: tile.isDefault

                    ZvIcon {
                        anchors.centerIn: parent
                        icon: ZvIcons.star
                        size: 14
                        color: ZvTheme.warning
                    }
                }

                Rectangle {
                    objectName: "tileEditingLayer"
                    anchors.fill: parent
                    radius: ZvTheme.radius15
                    color: Qt.alpha(ZvTheme.black, 0.4)
                    visible: tile.editing

                    ZvIcon {
                        anchors.centerIn: parent
                        icon: ZvIcons.more
                        size: 24
                        color: ZvTheme.white
                    }
                }
            }
        }

        Item {
            width: 1
            height: 10
        }

        ZvContentText {
            objectName: "tileName"
            width: parent.width
            text: tile.name
            style: ZvTheme.text.titleSmall.withSize(14)
            alignment: ZvContentLayout.Center
            maxLines: 1
            Accessible.ignored: true
        }

        Item {
            width: 1
            height: 2
        }

        ZvLabel {
            objectName: "tileCaption"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.caption
            style: tile.expired ? ZvTheme.text.caption.withColor(ZvTheme.warning) : ZvTheme.text.caption
            // The expiry sentence does not fit one line of a narrow cell: it takes a second.
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            maximumLineCount: 2
            Accessible.ignored: true
        }
    }
}
