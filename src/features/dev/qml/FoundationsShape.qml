import QtQuick
import Zelvo

// Space, shape and depth: the spacing scale as bars, the corner radii and the elevation levels.
Column {
    id: root

    spacing: ZvTheme.space14

    component Tile: Column {
        id: tile

        property string label
        property string note
        default property alias sample: holder.data

        spacing: ZvTheme.space4

        Item {
            id: holder

            width: parent.width
            height: childrenRect.height
        }

        ZvLabel {
            width: parent.width
            text: tile.label
            style: ZvTheme.text.titleSmall.withSize(12.5).withWeight(800)
            readingDirection: Qt.LeftToRight
            wrapMode: Text.Wrap
        }

        ZvLabel {
            width: parent.width
            text: tile.note
            style: ZvTheme.text.caption
            readingDirection: Qt.LeftToRight
            wrapMode: Text.Wrap
        }
    }

    Column {
        objectName: "spacingScale"
        width: parent.width
        spacing: ZvTheme.space5

        Repeater {
            model: DevFoundations.spacing

            Row {
                id: step

                required property var modelData

                spacing: ZvTheme.space7

                ZvLabel {
                    width: 30
                    anchors.verticalCenter: parent.verticalCenter
                    text: step.modelData.value
                    style: ZvTheme.typographyEn.numeric.withSize(11).withColor(ZvTheme.textMuted)
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: step.modelData.value
                    height: 12
                    radius: ZvTheme.radius2
                    color: Qt.alpha(ZvTheme.accent, 0.85)
                }

                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: step.modelData.name
                    style: ZvTheme.text.caption
                    readingDirection: Qt.LeftToRight
                }
            }
        }
    }

    DevGrid {
        id: radii

        objectName: "radiusTiles"
        width: parent.width
        minimumTile: 110
        gap: ZvTheme.space7

        Repeater {
            model: DevFoundations.radii

            Tile {
                id: radiusTile

                required property var modelData

                width: radii.tileWidth
                label: modelData.label
                note: modelData.note

                Rectangle {
                    width: radiusTile.width
                    height: 76
                    radius: Math.min(radiusTile.modelData.radius, height / 2)
                    color: ZvTheme.surfaceContainer
                    border.width: 1
                    border.color: Qt.alpha(ZvTheme.white, 0.1)
                }
            }
        }
    }

    DevGrid {
        id: elevation

        objectName: "elevationTiles"
        width: parent.width
        minimumTile: 150
        gap: ZvTheme.space7

        Tile {
            width: elevation.tileWidth
            label: "E0 · Surface"
            note: "Lists, groups"

            Rectangle {
                width: parent.width
                height: 88
                radius: ZvTheme.radius10
                color: ZvTheme.surfaceContainerLow
                border.width: 1
                border.color: Qt.alpha(ZvTheme.white, 0.078)
            }
        }

        Tile {
            width: elevation.tileWidth
            label: "E1 · Raised"
            note: "Cards, posters"

            ZvShadow {
                anchors.fill: raised
                radius: ZvTheme.radius10
                color: Qt.alpha(ZvTheme.black, 0.35)
                offsetY: 10
                blur: 30
                opaqueShape: true
            }

            Rectangle {
                id: raised

                width: parent.width
                height: 88
                radius: ZvTheme.radius10
                color: ZvTheme.surfaceContainer
            }
        }

        Tile {
            width: elevation.tileWidth
            label: "E2 · Overlay"
            note: "Dialogs, sheets, menus"

            ZvShadow {
                anchors.fill: overlay
                radius: ZvTheme.radius10
                color: Qt.alpha(ZvTheme.black, 0.55)
                offsetY: 24
                blur: 60
                opaqueShape: true
            }

            Rectangle {
                id: overlay

                width: parent.width
                height: 88
                radius: ZvTheme.radius10
                color: ZvTheme.dialog
                border.width: 1
                border.color: Qt.alpha(ZvTheme.white, 0.12)
            }
        }

        Tile {
            width: elevation.tileWidth
            label: "Glass · blur 22"
            note: "Nav bar, over artwork"

            FoundationsGlassDemo {
                width: parent.width
            }
        }
    }
}
