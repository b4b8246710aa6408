import QtQuick
import Zelvo

// A recommended film as a wide card: the details' backdrop (else the poster) under a dark scrim,
// the name on one line and a meta line of the year, the first genre and the rating at the bottom.
// It asks for the film's details. A tap opens the film.
ZvPressable {
    id: root

    required property var model

    signal open

    objectName: "recoCard_" + model.itemId
    width: 240
    height: 135
    pressedScale: 0.97
    button: true
    semanticLabel: model.title
    onTap: root.open()

    MovieDetailsLookup {
        id: details

        movieId: root.model.itemId
    }

    ZvImage {
        anchors.fill: parent
        radius: ZvTheme.radius10
        source: details.backdrop.length > 0 ? details.backdrop : root.model.poster
    }

    Rectangle {
        anchors.fill: parent
        radius: ZvTheme.radius10
        gradient: Gradient {
            GradientStop {
                position: 0.3
                color: Qt.alpha(ZvTheme.black, 0)
            }

            GradientStop {
                position: 1
                color: Qt.alpha(ZvTheme.black, 0.85)
            }
        }
    }

    ZvFocusRing {
        radius: ZvTheme.radius10
        shown: root.interaction.focused
    }

    Column {
        x: 14
        width: parent.width - 28
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ZvTheme.space6
        spacing: ZvTheme.space1
        Accessible.ignored: true

        ZvContentText {
            width: parent.width
            text: ZvTheme.text.upperCaseOverlines ? ZvTheme.text.overlineText(root.model.title) : root.model.title
            style: ZvTheme.text.titleSmall.withColor(ZvTheme.white)
            maxLines: 1
            alignment: ZvContentLayout.Start
            Accessible.ignored: true
        }

        ZvLabel {
            width: parent.width
            text: [root.model.meta, details.genre, Browse.rating(root.model.rating)].filter(item => item.length > 0).join(" · ")
            style: ZvTheme.text.caption.withColor(Qt.alpha(ZvTheme.white, 0.75))
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
