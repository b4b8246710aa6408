import QtQuick
import Zelvo

// The icon sheet: every icon of the set in its order, at 48 and 24 pixels, with its display name;
// the icons that mirror in right-to-left layouts in Ember Hi. Rendered by the visual lane in
// English and Arabic for review: between the two, only the mirrored icons are flipped.
Rectangle {
    id: sheet

    readonly property real margin: width < 1000 ? 16 : 24
    readonly property real gap: 6
    readonly property real minimumTile: 76
    readonly property int columns: Math.max(1, Math.floor((width - 2 * margin + gap) / (minimumTile + gap)))
    readonly property real tileWidth: (width - 2 * margin - (columns - 1) * gap) / columns

    // "78 icons. Mirrored in RTL: …": the mirrored icons' names in the set's order.
    function caption() {
        const mirrored = [];
        for (let icon = 0; icon < ZvIcons.count; ++icon) {
            if (ZvIcons.mirrorInRtl(icon))
                mirrored.push(ZvIcons.displayName(icon));
        }
        return ZvIcons.count + " icons. Mirrored in RTL: " + mirrored.join(", ") + " — switch to عربي to check.";
    }

    objectName: "iconSheet"
    color: ZvTheme.background

    Column {
        x: sheet.margin
        y: sheet.margin
        width: sheet.width - 2 * sheet.margin
        spacing: 16

        Column {
            width: parent.width
            spacing: 4

            ZvLabel {
                width: parent.width
                style: ZvTheme.typographyEn.headlineSmall
                text: "\u2066Iconography\u2069"
            }

            ZvContentText {
                objectName: "iconCaption"
                width: parent.width
                style: ZvTheme.text.bodySmall
                text: sheet.caption()
            }
        }

        Grid {
            objectName: "icons"
            columns: sheet.columns
            columnSpacing: sheet.gap
            rowSpacing: sheet.gap

            Repeater {
                model: ZvIcons.count

                Rectangle {
                    id: tile

                    required property int index
                    readonly property color glyphColor: ZvIcons.mirrorInRtl(index) ? ZvTheme.accentLight : ZvTheme.iconColor

                    objectName: "tile_" + ZvIcons.displayName(index)
                    width: sheet.tileWidth
                    height: 78
                    radius: 14
                    color: "#0E0E13"
                    border.color: Qt.rgba(1, 1, 1, 13 / 255)
                    border.width: 1

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 7
                        spacing: 4

                        ZvIcon {
                            objectName: "large"
                            icon: tile.index
                            size: 48
                            color: tile.glyphColor
                        }

                        ZvIcon {
                            objectName: "small"
                            anchors.bottom: parent.bottom
                            icon: tile.index
                            color: tile.glyphColor
                        }
                    }

                    ZvLabel {
                        x: 4
                        width: parent.width - 8
                        y: 59
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        style: ZvTheme.typographyEn.caption.withSize(10.5)
                        text: ZvIcons.displayName(tile.index)
                    }
                }
            }
        }
    }
}
