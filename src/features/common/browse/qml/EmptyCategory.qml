import QtQuick
import Zelvo

// What a movie or series listing shows in place of its grid when the category holds nothing.
Item {
    id: root

    implicitHeight: state.implicitHeight + 96

    ZvStateView {
        id: state

        objectName: "emptyCategory"
        x: 32
        y: 48
        width: root.width - 64
        emblem: ZvStateEmblem {
            icon: ZvIcons.film
            discColor: ZvTheme.fieldFill
            iconColor: ZvTheme.textMuted
        }
        title: L10n.nothingHereYet
        body: L10n.thisCategoryIsEmptyInYourPlaylist
    }
}
