import QtQuick
import Zelvo

// The scrolling body of a developer page: a vertical flickable that scrolls as little as shows
// the control the keyboard moves to, with room for its focus ring.
Flickable {
    id: root

    // Around a focused control: its focus ring and a little air.
    readonly property real revealMargin: ZvTheme.space6

    contentWidth: width
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Connections {
        target: root.Window.window

        function onActiveFocusItemChanged() {
            const focused = root.Window.activeFocusItem;
            for (let item = focused; item; item = item.parent) {
                if (item === root.contentItem) {
                    const place = focused.mapToItem(root.contentItem, 0, 0);
                    root.contentY = ZvSelectionLooks.revealScroll(root.contentY, root.height, root.contentHeight, place.y - root.revealMargin, focused.height + 2 * root.revealMargin);
                    return;
                }
            }
        }
    }
}
