import QtQuick
import Zelvo

// The guide grid of one day on a page, as the guide screen shows it below its header: wide from
// 840 pixels on. The page holds the grid's model, so the screen's state (day, filter, selection,
// time) comes in as properties.
Rectangle {
    id: root

    property date day
    property date now
    property var categoryIds: []
    property string selectedChannelId
    property date selectedStart
    property real bottomInset: 0
    readonly property alias model: guide
    readonly property alias grid: grid

    color: ZvTheme.background

    GuideGridModel {
        id: guide

        day: root.day
        categoryIds: root.categoryIds
        wide: root.width >= 840
        selectedChannelId: root.selectedChannelId
        selectedStart: root.selectedStart
    }

    GuideGrid {
        id: grid

        objectName: "guideGrid"
        anchors.fill: parent
        model: guide
        now: root.now
        bottomInset: root.bottomInset
    }
}
