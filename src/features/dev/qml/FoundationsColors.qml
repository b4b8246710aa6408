import QtQuick
import Zelvo

// The colour section: the ink and text swatches, the accents and signals, and the contrast of
// ember buttons with their dark ink.
Column {
    id: root

    spacing: ZvTheme.space12

    component Swatch: Column {
        id: swatch

        required property var modelData

        objectName: "swatch_" + modelData.name
        spacing: ZvTheme.space3

        Rectangle {
            width: parent.width
            height: 64
            radius: ZvTheme.radius9
            color: swatch.modelData.color
            border.width: 1
            border.color: Qt.alpha(ZvTheme.white, 0.078)
        }

        ZvLabel {
            width: parent.width
            text: swatch.modelData.name
            style: ZvTheme.text.titleSmall.withSize(13).withWeight(800)
            readingDirection: Qt.LeftToRight
            elide: Text.ElideRight
        }

        ZvLabel {
            objectName: "swatchCode"
            width: parent.width
            text: swatch.modelData.code
            style: ZvTheme.typographyEn.numeric.withSize(11).withColor(ZvTheme.textMuted)
            readingDirection: Qt.LeftToRight
        }

        ZvLabel {
            width: parent.width
            text: swatch.modelData.note
            style: ZvTheme.text.caption
            readingDirection: Qt.LeftToRight
            wrapMode: Text.Wrap
        }
    }

    Repeater {
        model: [DevFoundations.inkSwatches, DevFoundations.signalSwatches]

        DevGrid {
            id: grid

            required property var modelData

            width: root.width
            minimumTile: 104
            gap: ZvTheme.space7

            Repeater {
                model: grid.modelData

                Swatch {
                    width: grid.tileWidth
                }
            }
        }
    }

    Rectangle {
        width: parent.width
        height: contrast.height + 2 * 16
        radius: ZvTheme.radius9
        color: ZvTheme.devCardFill
        border.width: 1
        border.color: Qt.alpha(ZvTheme.white, 0.059)

        Item {
            id: contrast

            x: 20
            y: 16
            width: parent.width - 40
            height: Math.max(pill.height, note.height)

            ZvShadow {
                anchors.fill: pill
                radius: ZvTheme.radius7
                color: Qt.alpha(ZvTheme.accent, 0.65)
                offsetY: 10
                blur: 30
                spread: -8
            }

            Rectangle {
                id: pill

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: play.implicitWidth + 2 * 16
                height: 38
                radius: ZvTheme.radius7
                color: ZvTheme.accent

                ZvLabel {
                    id: play

                    anchors.centerIn: parent
                    text: "Play"
                    style: ZvTheme.text.titleSmall.withSize(13.5).withWeight(800).withColor(ZvTheme.onAccent)
                    readingDirection: Qt.LeftToRight
                }
            }

            ZvLabel {
                id: note

                anchors.left: pill.right
                anchors.leftMargin: ZvTheme.space7
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "Ember buttons carry dark ink text (#1C0C04) — 7.3 : 1 contrast"
                style: ZvTheme.text.bodySmall
                readingDirection: Qt.LeftToRight
                wrapMode: Text.Wrap
            }
        }
    }
}
