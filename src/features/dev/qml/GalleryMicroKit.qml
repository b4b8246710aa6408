import QtQuick
import Zelvo

// Kit C6: the favourite pop, the play glow and the poster's focus lift, each in a cell with its
// two-line caption.
Row {
    id: root

    required property GalleryViewModel gallery
    readonly property real cell: (width - 2 * spacing) / 3

    spacing: ZvTheme.space6

    component Cell: Rectangle {
        id: cell

        property string caption
        default property alias demo: stage.data

        width: root.cell
        height: 18 + 72 + 12 + label.height + 18
        radius: ZvTheme.radius10
        color: ZvTheme.surfaceContainerLow

        Item {
            id: stage

            x: 8
            y: 18
            width: parent.width - 16
            height: 72
        }

        ZvLabel {
            id: label

            x: 8
            anchors.top: stage.bottom
            anchors.topMargin: ZvTheme.space6
            width: parent.width - 16
            text: cell.caption
            style: ZvTheme.text.caption
            readingDirection: Qt.LeftToRight
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    Cell {
        caption: "Favorite pop\n900 ms spring"

        ZvFavoriteButton {
            objectName: "microFavorite"
            anchors.centerIn: parent
            isFavorite: root.gallery.microFavorite
            iconSize: 36
            size: 56
            onChanged: favorite => root.gallery.microFavorite = favorite
        }
    }

    Cell {
        caption: "Play glow\n2.4 s loop"

        ZvPlayGlow {
            anchors.centerIn: parent

            ZvIconButton {
                icon: ZvIcons.play
                semanticLabel: "Play"
                variant: ZvIconButtonVariant.Accent
                size: ZvIconButtonSize.Md
                circular: true
                boxSize: 56
                iconSize: 28
                onTap: {}
            }
        }
    }

    Cell {
        caption: "Poster focus\nhover / Tab"

        ZvPoster {
            anchors.centerIn: parent
            width: 48
            source: "assets/demo/p-avar.jpg"
            semanticLabel: "Avar"
            onTap: {}
        }
    }
}
