import QtQuick
import Zelvo

// The player's chrome while the item is still being resolved: the scrims and a way back.
Item {
    id: root

    required property PlayerScreenModel screen

    PlayerScrims {
        anchors.fill: parent
    }

    PlayerIconButton {
        objectName: "playerBack"
        anchors.left: parent.left
        anchors.leftMargin: ZvTheme.space10
        y: 16
        icon: ZvIcons.back
        label: L10n.back
        diameter: 44
        iconSize: 20
        onActivated: root.screen.exit()
    }
}
