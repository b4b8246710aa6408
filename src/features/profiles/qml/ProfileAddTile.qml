import QtQuick
import Zelvo

// The last cell of the profiles grid, which adds an account: an outlined square with the plus,
// then "Add account" over "Xtream · M3U". It shrinks to 0.97 while pressed.
ZvPressable {
    id: tile

    readonly property real side: Math.min(108, width)

    pressedScale: 0.97
    button: true
    semanticLabel: L10n.addAccount
    implicitHeight: column.implicitHeight

    Column {
        id: column

        width: parent.width
        spacing: 0

        Item {
            width: parent.width
            height: tile.side

            Rectangle {
                objectName: "addTileSquare"
                anchors.horizontalCenter: parent.horizontalCenter
                width: tile.side
                height: tile.side
                radius: ZvTheme.radius15
                color: "transparent"
                border.width: 1.5
                border.color: Qt.alpha(ZvTheme.white, 0.22)

                ZvIcon {
                    anchors.centerIn: parent
                    icon: ZvIcons.plus
                    size: 36
                    color: ZvTheme.textSecondary
                }

                ZvFocusRing {
                    radius: ZvTheme.radius15
                    shown: tile.interaction.focused
                }
            }
        }

        Item {
            width: 1
            height: 10
        }

        ZvLabel {
            objectName: "addTileLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.addAccount
            style: ZvTheme.text.titleSmall.withSize(14).withColor(ZvTheme.textSecondary)
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }

        Item {
            width: 1
            height: 2
        }

        ZvLabel {
            objectName: "addTileKinds"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.xtreamM3u
            style: ZvTheme.text.caption
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
}
