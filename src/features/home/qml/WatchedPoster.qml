import QtQuick
import Zelvo

// A finished film: its poster, slightly faded, with "Watched" and a check along the bottom.
// Reads the title and "Watched" as a button; a tap opens the film.
ZvPoster {
    id: root

    property string movieId
    property string name

    opacity: 0.92
    semanticLabel: name + ", " + L10n.homeWatched
    onTap: ZelvoNav.openMovie(root.movieId)

    Row {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: ZvTheme.space4
        spacing: ZvTheme.space2
        Accessible.ignored: true

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.check
            size: 14
            color: ZvTheme.success
        }

        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.homeWatched
            style: ZvTheme.text.caption.withSize(10.5).withWeight(Font.ExtraBold)
            Accessible.ignored: true
        }
    }
}
