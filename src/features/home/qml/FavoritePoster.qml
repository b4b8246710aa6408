import QtQuick
import Zelvo

// A favourite film, 80 × 120: its poster with a filled heart at the top end corner. Reads the
// title as a button; a tap opens the film.
ZvPressable {
    id: root

    property string movieId
    property string title
    property string source

    implicitWidth: 80
    implicitHeight: 120
    pressedScale: 0.97
    button: true
    dimWhenDisabled: false
    semanticLabel: title
    onTap: ZelvoNav.openMovie(root.movieId)

    ZvFocusRing {
        radius: ZvTheme.radius8
        shown: root.interaction.focused
    }

    ZvImage {
        anchors.fill: parent
        source: root.source
        radius: ZvTheme.radius8
    }

    ZvIcon {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: ZvTheme.space3
        icon: ZvIcons.heartFill
        size: 18
        color: ZvTheme.accent
    }
}
