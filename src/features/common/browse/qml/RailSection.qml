import QtQuick
import Zelvo

// A titled rail: the section header, then a horizontal rail of `count` items made by `delegate`.
// With no items it takes no space at all, header included.
//
//   RailSection { width: parent.width; title: L10n.recentlyAdded; model: movies; count: movies.count
//                 railHeight: 210; delegate: PosterTile { … } }
Column {
    id: root

    property string title
    property int count: 0
    property var model: count
    property Component delegate
    property real railHeight: 196
    property Component leading: null
    property string actionLabel
    property real gap: ZvTheme.space6
    property real sidePadding: ZvTheme.space10
    readonly property alias rail: rail

    signal action

    visible: count > 0
    height: visible ? implicitHeight : 0
    spacing: actionLabel.length > 0 ? ZvTheme.space1 : ZvTheme.space6

    ZvSectionHeader {
        objectName: "railHeader"
        width: root.width
        title: root.title
        leading: root.leading
        actionLabel: root.actionLabel
        horizontalPadding: root.sidePadding
        onActionTap: root.action()
    }

    ZvRail {
        id: rail

        objectName: "rail"
        width: root.width
        height: root.railHeight
        gap: root.gap
        startPadding: root.sidePadding
        endPadding: root.sidePadding
        model: root.visible ? root.model : 0
        delegate: root.delegate
    }
}
