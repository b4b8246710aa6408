import QtQuick
import Zelvo

// One genre of the series landing: its picture (or a plain surface) under a dark shade from the
// start, the name and how many series it holds. A tap opens the genre's listing.
//
//   SeriesGenreTile { width: 160; genre: modelData; onTap: screen.category = genre.categoryId }
ZvPressable {
    id: root

    property seriesGenreFace genre

    implicitHeight: 96
    pressedScale: 0.97
    button: true
    semanticLabel: genre.name

    Rectangle {
        anchors.fill: parent
        radius: ZvTheme.radius10
        color: ZvTheme.surfaceContainer
    }

    ZvImage {
        anchors.fill: parent
        radius: ZvTheme.radius10
        visible: root.genre.image.length > 0
        source: root.genre.image
        Accessible.ignored: true
    }

    // Darkest under the texts, at the start: the right in Arabic.
    Rectangle {
        id: shade

        readonly property bool mirrored: LayoutMirroring.enabled

        anchors.fill: parent
        radius: ZvTheme.radius10
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: Qt.alpha(ZvTheme.canvas, shade.mirrored ? 0.3 : 0.92)
            }

            GradientStop {
                position: 0.6
                color: Qt.alpha(ZvTheme.canvas, 0.7)
            }

            GradientStop {
                position: 1
                color: Qt.alpha(ZvTheme.canvas, shade.mirrored ? 0.92 : 0.3)
            }
        }
    }

    ZvFocusRing {
        radius: ZvTheme.radius10
        shown: root.interaction.focused
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: ZvTheme.space7
        anchors.rightMargin: ZvTheme.space7
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ZvTheme.space6
        spacing: ZvTheme.space1
        Accessible.ignored: true

        ZvContentText {
            objectName: "genreName"
            width: parent.width
            text: root.genre.name
            style: ZvTheme.text.display.withSize(15).withLetterSpacing(0)
            maxLines: 1
            alignment: ZvContentLayout.Start
            Accessible.ignored: true
        }

        ZvLabel {
            objectName: "genreCount"
            width: parent.width
            text: root.genre.countText
            style: ZvTheme.text.caption
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
