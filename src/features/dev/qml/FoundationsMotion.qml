import QtQuick
import Zelvo

// The motion section: one card per motion token, then the window card with this window's size,
// its size class, its hinge and whether motion is reduced.
Column {
    id: root

    property real windowWidth
    property real windowHeight

    spacing: ZvTheme.space4

    Repeater {
        model: DevFoundations.motion

        Rectangle {
            id: card

            required property var modelData

            width: root.width
            height: Math.max(name.height, description.height) + 2 * 12
            radius: ZvTheme.radius8
            color: ZvTheme.devCardFill
            border.width: 1
            border.color: Qt.alpha(ZvTheme.white, 0.051)

            Row {
                id: row

                readonly property real share: (width - 64 - 2 * 14) / 7

                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 32
                spacing: ZvTheme.space7

                ZvLabel {
                    id: name

                    anchors.verticalCenter: parent.verticalCenter
                    width: 3 * row.share
                    text: card.modelData.name
                    style: ZvTheme.text.titleSmall.withSize(13.5).withWeight(800)
                    readingDirection: Qt.LeftToRight
                    wrapMode: Text.Wrap
                }

                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    text: card.modelData.duration
                    style: ZvTheme.typographyEn.numeric.withSize(11.5).withColor(ZvTheme.accentLight)
                    readingDirection: Qt.LeftToRight
                }

                ZvLabel {
                    id: description

                    anchors.verticalCenter: parent.verticalCenter
                    width: 4 * row.share
                    text: card.modelData.description
                    style: ZvTheme.text.caption
                    readingDirection: Qt.LeftToRight
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    Item {
        width: 1
        height: 16
    }

    Rectangle {
        objectName: "windowCard"
        width: parent.width
        height: lines.height + 2 * 18
        radius: ZvTheme.radius11
        color: ZvTheme.devCardFill
        border.width: 1
        border.color: Qt.alpha(ZvTheme.white, 0.059)

        Column {
            id: lines

            x: 18
            y: 18
            width: parent.width - 36
            spacing: ZvTheme.space4

            ZvLabel {
                width: parent.width
                text: ZvTheme.text.overlineText("This window")
                style: ZvTheme.text.overline.withColor(ZvTheme.accentLight)
            }

            ZvLabel {
                objectName: "windowSizeLine"
                width: parent.width
                text: DevFoundations.sizeLine(root.windowWidth, root.windowHeight)
                style: ZvTheme.text.titleSmall
                readingDirection: Qt.LeftToRight
                wrapMode: Text.Wrap
            }

            ZvLabel {
                objectName: "hingeMotionLine"
                width: parent.width
                text: DevFoundations.hingeLine(ZvTheme.verticalHinge(), ZvTheme.reduceMotion)
                style: ZvTheme.text.caption
                readingDirection: Qt.LeftToRight
                wrapMode: Text.Wrap
            }
        }
    }
}
