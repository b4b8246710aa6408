import QtQuick
import Zelvo

// The icon section: the caption naming the icons that mirror, every icon with its name (the
// mirroring ones in Ember Hi), and the play glyph at seven sizes.
Column {
    id: root

    spacing: ZvTheme.space8

    ZvLabel {
        objectName: "iconCaption"
        width: parent.width
        text: DevFoundations.iconCaption
        style: ZvTheme.text.bodySmall
        readingDirection: Qt.LeftToRight
        wrapMode: Text.Wrap
    }

    DevGrid {
        id: icons

        objectName: "iconTiles"
        width: parent.width
        minimumTile: 76
        gap: ZvTheme.space5

        Repeater {
            model: ZvIcons.count

            Rectangle {
                id: tile

                required property int index

                objectName: "iconTile_" + ZvIcons.displayName(index)
                width: icons.tileWidth
                height: glyph.height + name.height + 8 + 2 * 14
                radius: ZvTheme.radius8
                color: ZvTheme.devCardFill
                border.width: 1
                border.color: Qt.alpha(ZvTheme.white, 0.051)

                ZvIcon {
                    id: glyph

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 14
                    icon: tile.index
                    color: ZvIcons.mirrorInRtl(tile.index) ? ZvTheme.accentLight : ZvTheme.iconColor
                }

                ZvLabel {
                    id: name

                    x: 4
                    anchors.top: glyph.bottom
                    anchors.topMargin: ZvTheme.space4
                    width: parent.width - 8
                    text: ZvIcons.displayName(tile.index)
                    style: ZvTheme.typographyEn.caption.withSize(10.5)
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }

    Flow {
        width: parent.width
        spacing: ZvTheme.space8

        Repeater {
            model: [14, 18, 20, 24, 28, 36, 48]

            ZvIcon {
                required property int modelData

                icon: ZvIcons.play
                size: modelData
                color: ZvTheme.accent
            }
        }
    }
}
