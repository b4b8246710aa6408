import QtQuick
import Zelvo

// What the live screen's list shows when it has no channel to list: while it loads, when the
// category is empty, and when the filter matches nothing.
Item {
    id: root

    implicitHeight: state.implicitHeight + 96

    ZvStateView {
        id: state

        objectName: "noChannels"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        width: Math.min(root.width - 48, 420)
        emblem: ZvStateEmblem {
            icon: ZvIcons.live
            discColor: ZvTheme.fieldFill
            iconColor: ZvTheme.textMuted
        }
        title: L10n.noChannelsHere
        body: L10n.noChannelsInCategory
    }
}
