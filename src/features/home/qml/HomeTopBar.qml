import QtQuick
import QtQuick.Window
import Zelvo

// The phone home's bar over the hero: the brand, search, and the active account's avatar, which
// opens the account list.
Item {
    id: root

    property bool compact: false
    property HomeViewModel home

    height: compact ? 50 : 58

    ZvBrandLockup {
        objectName: "homeBrand"
        anchors.left: parent.left
        anchors.leftMargin: root.compact ? ZvTheme.space8 : ZvTheme.space10
        anchors.verticalCenter: parent.verticalCenter
        markSize: root.compact ? 24 : 26
        wordSize: root.compact ? 13 : 15
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: root.compact ? ZvTheme.space4 : ZvTheme.space6
        anchors.verticalCenter: parent.verticalCenter
        spacing: ZvTheme.space1

        ZvIconButton {
            objectName: "homeSearch"
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.search
            variant: ZvIconButtonVariant.Plain
            size: ZvIconButtonSize.Md
            iconSize: root.compact ? 20 : undefined
            semanticLabel: L10n.search
            onTap: ZelvoNav.openSearch()
        }

        HomeAccountButton {
            anchors.verticalCenter: parent.verticalCenter
            home: root.home
            avatarSize: root.compact ? 28 : 30
        }
    }
}
