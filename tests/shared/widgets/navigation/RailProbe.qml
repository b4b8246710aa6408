import QtQuick
import Zelvo

// The rail as the shell places it, at the start side over the whole height, with the six
// destinations, the trailing settings and the brand mark, reporting into the root.
Rectangle {
    id: root

    property int selectedIndex: 0
    property var reports: []
    property real insetLeft: 0
    property real insetRight: 0

    color: "black"

    ZvNavRail {
        objectName: "rail"
        anchors.left: parent.left
        height: parent.height
        insetLeft: root.insetLeft
        insetRight: root.insetRight
        selectedIndex: root.selectedIndex
        items: [ZvNav.item(ZvIcons.home, L10n.home), ZvNav.item(ZvIcons.live, L10n.liveTv), ZvNav.item(ZvIcons.epg, L10n.guide), ZvNav.item(ZvIcons.film, L10n.movies), ZvNav.item(ZvIcons.series, L10n.series), ZvNav.item(ZvIcons.heart, L10n.favorites)]
        trailing: [ZvNav.item(ZvIcons.settings, L10n.settings)]
        logo: ZvLogoMark {
            size: 34
            period: 6000
        }
        onSelected: index => root.reports = root.reports.concat([index])
    }
}
