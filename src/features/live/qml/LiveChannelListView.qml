import QtQuick
import Zelvo

// The live screen's channel list, shared by both layouts: one ZvChannelRow per shown channel, 2
// apart, the selected one marked as current, locked ones with the lock notice. A tap goes to the
// view-model (select or play), a long press plays, the heart toggles the favourite. The list tells
// the view-model which rows it shows, so that the guide is read for those.
//
//   LiveChannelListView { live: live; favorites: favorites; sideInset: 20; header: ... }
ListView {
    id: list

    required property LiveScreenViewModel live
    required property FavoriteToggle favorites
    // The rows' inset from either side.
    property real sideInset: 0
    // Whether the user has moved the list away from its top. Until then a header that grows (the
    // selected channel's preview, its card once the guide is in) keeps the list at its top
    // instead of pushing the rows down out of view.
    property bool movedAway: false

    function reportViewport() {
        live.setViewport(contentY - originY - (headerItem ? headerItem.height : 0), height);
    }

    model: live.channels
    spacing: live.rowSpacing
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List
    Accessible.name: L10n.liveTvTitle

    onMovementEnded: movedAway = !atYBeginning
    onContentYChanged: reportViewport()
    onHeightChanged: reportViewport()
    onOriginYChanged: reportViewport()
    Component.onCompleted: reportViewport()

    // Another category, filter or order starts the list over: back to its first row, which stays
    // where it is while the header above it is in view.
    Connections {
        target: list.live.channels

        function onReplaced() {
            const rowsTop = list.originY + (list.headerItem ? list.headerItem.height : 0);
            if (list.contentY > rowsTop)
                list.contentY = rowsTop;
        }
    }

    Connections {
        target: list.headerItem

        function onHeightChanged() {
            if (!list.movedAway)
                list.positionViewAtBeginning();
        }
    }

    delegate: ZvChannelRow {
        id: row

        required property int index
        required property var model

        objectName: "channelRow_" + model.channelId
        x: list.sideInset
        width: list.width - 2 * list.sideInset
        height: list.live.rowHeight
        numberText: model.number
        name: model.name
        logo: model.logo
        subtitle: model.subtitle
        subtitleEnd: model.subtitleEnd
        progress: model.progress
        playing: model.highlighted
        locked: model.locked
        favorite: model.favorite
        favoriteAction: () => list.favorites.toggle(FavoriteToggle.Live, row.model.channelId)
        onTap: list.live.tap(index)
        onLongPress: list.live.longPress(index)
    }
}
