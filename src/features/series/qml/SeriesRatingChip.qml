import QtQuick
import Zelvo

// A series' rating on its poster: a dark rounded label 22 high with the accent star and the
// rating with one decimal.
//
//   SeriesRatingChip { rating: 8.4 }
Rectangle {
    id: root

    property var rating

    implicitWidth: row.width + 14
    implicitHeight: 22
    radius: height / 2
    color: Qt.alpha(ZvTheme.black, 0.62)
    Accessible.ignored: true

    Row {
        id: row

        anchors.centerIn: parent
        spacing: ZvTheme.space2

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.star
            size: 13
            color: ZvTheme.accent
        }

        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: Browse.rating(root.rating)
            style: ZvTheme.typographyEn.caption.withSize(11).withWeight(800).withColor(ZvTheme.textPrimary)
        }
    }
}
