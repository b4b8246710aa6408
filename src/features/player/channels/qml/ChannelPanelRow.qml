import QtQuick
import Zelvo

// One channel of the player's channel panel, 60 high: the number (left to right, 28 wide), the
// logo, the name with the equaliser when it plays and the lock when it is locked, and the current
// programme below it. The playing row is tinted in the accent. Assistive technology reads it as a
// button named by the channel, selected when it plays.
ZvPressable {
    id: root

    required property string number
    required property string name
    required property string logo
    required property string programme
    // The playing channel's row.
    required property bool highlighted
    required property bool locked
    // The screen's, given once by the panel.
    property real devicePixelRatio: 1

    readonly property real radius: ZvTheme.radius8

    implicitHeight: 60
    pressedScale: 0.97
    button: true
    dimWhenDisabled: false
    semanticLabel: name
    selected: highlighted

    // The accent at 14 %, on the playing row only.
    Rectangle {
        objectName: "panelRowBackground"
        anchors.fill: parent
        radius: root.radius
        color: ZvTheme.accent
        opacity: 0.14
        visible: root.highlighted
    }

    // Made while the row has keyboard focus only.
    Loader {
        anchors.fill: parent
        active: root.interaction.focused
        sourceComponent: ZvFocusRing {
            radius: root.radius
            shown: true
        }
    }

    // The number keeps its digits left to right; the slot itself follows the layout.
    Item {
        id: numberSlot

        anchors.left: parent.left
        anchors.leftMargin: ZvTheme.space5
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: numberLabel.height

        ZvLabel {
            id: numberLabel

            objectName: "panelRowNumber"
            text: root.number
            style: ZvTheme.typographyEn.numeric.withSize(10.5).withColor(ZvTheme.textMuted)
            readingDirection: Qt.LeftToRight
            LayoutMirroring.enabled: false
            Accessible.ignored: true
        }
    }

    ZvChannelLogo {
        id: logo

        objectName: "panelRowLogo"
        anchors.left: numberSlot.right
        anchors.leftMargin: ZvTheme.space5
        anchors.verticalCenter: parent.verticalCenter
        size: 36
        name: root.name
        logo: root.logo
        devicePixelRatio: root.devicePixelRatio
    }

    Column {
        id: lines

        anchors.left: logo.right
        anchors.leftMargin: ZvTheme.space5
        anchors.right: parent.right
        anchors.rightMargin: ZvTheme.space5
        anchors.verticalCenter: parent.verticalCenter

        Item {
            width: lines.width
            height: nameLabel.height

            ZvContentText {
                id: nameLabel

                objectName: "panelRowName"
                anchors.left: parent.left
                width: Math.min(implicitWidth, lines.width - (marks.width > 0 ? marks.width + 6 : 0))
                text: root.name
                style: ZvTheme.text.titleSmall.withSize(13).withWeight(800)
                maxLines: 1
                // Measured on one line, so that the marks can follow it.
                wrapMode: Text.NoWrap
                Accessible.ignored: true
            }

            Row {
                id: marks

                anchors.left: nameLabel.right
                anchors.leftMargin: ZvTheme.space3
                anchors.verticalCenter: nameLabel.verticalCenter
                spacing: ZvTheme.space3

                // Made on the playing row only.
                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    active: root.highlighted
                    visible: active
                    sourceComponent: ZvEqualizer {
                        objectName: "panelRowEqualizer"
                        size: 12
                        color: ZvTheme.accent
                        Accessible.ignored: true
                    }
                }

                // The lock icon's picture at the panel's pixel ratio.
                Image {
                    objectName: "panelRowLock"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    visible: root.locked
                    source: root.locked ? ZvIcons.source(ZvIcons.lock, 12, ZvTheme.warning, root.devicePixelRatio) : ""
                    Accessible.ignored: true
                }
            }
        }

        ZvContentText {
            objectName: "panelRowProgramme"
            width: lines.width
            visible: root.programme.length > 0
            text: root.programme
            style: ZvTheme.text.caption
            maxLines: 1
            Accessible.ignored: true
        }
    }
}
