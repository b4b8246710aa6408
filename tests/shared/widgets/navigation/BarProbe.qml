import QtQuick
import Zelvo

// The bottom bar and the top bar as the shell and the gallery use them, reporting into the root:
// a bar of the six phone destinations whose compactness and selection the test sets (compactness
// left unset follows the window), and a top bar with two icon actions.
Rectangle {
    id: root

    // A bool, or undefined to follow the window.
    property var compact
    property int selectedIndex: 1
    property var reports: []
    property int searches: 0
    property int settingsTaps: 0
    property real topInset: 0

    color: "black"

    ZvTopBar {
        objectName: "topBar"
        width: root.width
        insetTop: root.topInset
        actions: [
            ZvIconButton {
                objectName: "searchAction"
                icon: ZvIcons.search
                semanticLabel: "Search"
                variant: ZvIconButtonVariant.Plain
                size: ZvIconButtonSize.Md
                onTap: root.searches += 1
            },
            ZvIconButton {
                objectName: "settingsAction"
                icon: ZvIcons.settings
                semanticLabel: L10n.settings
                variant: ZvIconButtonVariant.Plain
                size: ZvIconButtonSize.Md
                onTap: root.settingsTaps += 1
            }
        ]
    }

    ZvBottomNav {
        objectName: "bar"
        x: 10
        width: root.width - 20
        y: root.height - height - 10
        compact: root.compact
        selectedIndex: root.selectedIndex
        items: [ZvNav.item(ZvIcons.home, L10n.home), ZvNav.item(ZvIcons.live, L10n.liveTv), ZvNav.item(ZvIcons.film, L10n.movies), ZvNav.item(ZvIcons.series, L10n.series), ZvNav.item(ZvIcons.heart, L10n.favorites), ZvNav.item(ZvIcons.user, L10n.profile)]
        onSelected: index => root.reports = root.reports.concat([index])
    }
}
