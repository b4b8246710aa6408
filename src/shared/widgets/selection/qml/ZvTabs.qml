import QtQuick
import Zelvo

// A strip of tabs over a 1-pixel line, one per label in order, 22 pixels apart from the start;
// the tab at index `selected` carries the accent indicator. A tap, Return, Enter, Space or Select
// on a tab reports its index, also for the selected one:
//
//   ZvTabs {
//       labels: [L10n.channels, L10n.movies, L10n.series]
//       counts: ["12", "340", "51"]
//       selected: page.tab
//       horizontalPadding: 20
//       onChanged: (index) => page.tab = index
//   }
//
// `counts` holds one text per tab (empty for none), shown after the label. A strip wider than
// its box scrolls sideways and brings the selected tab, and a tab the keyboard moves to, into
// view. It holds no state: the caller decides which tab shows selected. The arrow keys move the
// keyboard from tab to tab as they show on screen (mirrored in right-to-left layouts), Home and
// End to the ends. Assistive technology reads each tab as a selectable button.
Item {
    id: root

    property var labels: []
    property var counts: []
    property int selected: 0
    // The insets of the scrolling strip.
    property real padding: 0
    property real horizontalPadding: padding
    property real verticalPadding: padding

    signal changed(int index)

    implicitWidth: row.width + 2 * horizontalPadding
    implicitHeight: row.height + 2 * verticalPadding + line.height

    function moveFocus(index, event) {
        const target = ZvSelectionLooks.rowKeyTarget(index, tabs.count, event.key, root.LayoutMirroring.enabled);
        if (target >= 0) {
            tabs.itemAt(target).forceActiveFocus(Qt.TabFocusReason);
            event.accepted = true;
        }
    }

    // Scrolls the strip as little as shows the tab whole.
    function reveal(tab) {
        if (!tab) {
            return;
        }
        strip.contentX = ZvSelectionLooks.revealScroll(strip.contentX, strip.width, strip.contentWidth, row.x + tab.x, tab.width);
    }

    // Back to the strip's start (its right end when mirrored), then to the selected tab.
    function showStart() {
        strip.contentX = LayoutMirroring.enabled ? Math.max(0, strip.contentWidth - strip.width) : 0;
        reveal(tabs.itemAt(selected));
    }

    onSelectedChanged: reveal(tabs.itemAt(selected))
    onWidthChanged: showStart()
    Component.onCompleted: showStart()

    Rectangle {
        id: line

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: ZvTheme.outlineVariant
    }

    Flickable {
        id: strip

        objectName: "tabStrip"
        anchors.fill: parent
        clip: true
        contentWidth: Math.max(width, row.width + 2 * root.horizontalPadding)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        onContentWidthChanged: root.showStart()

        Row {
            id: row

            x: root.LayoutMirroring.enabled ? strip.contentWidth - width - root.horizontalPadding : root.horizontalPadding
            y: root.verticalPadding
            spacing: ZvTheme.space11

            Repeater {
                id: tabs

                model: root.labels

                ZvPressable {
                    id: tab

                    required property string modelData
                    required property int index

                    readonly property string count: root.counts && root.counts[index] ? root.counts[index] : ""

                    objectName: "tab_" + index
                    width: face.implicitWidth
                    height: face.implicitHeight
                    pressedScale: 1
                    button: true
                    dimWhenDisabled: true
                    semanticLabel: count.length > 0 ? modelData + " " + count : modelData
                    selected: index === root.selected
                    onTap: root.changed(index)
                    onActiveFocusChanged: if (activeFocus)
                        root.reveal(tab)
                    Keys.onPressed: event => root.moveFocus(index, event)

                    ZvTabFace {
                        id: face

                        anchors.fill: parent
                        label: tab.modelData
                        count: tab.count
                        selected: tab.selected
                        hovered: tab.interaction.hovered
                        focused: tab.interaction.focused
                    }
                }
            }
        }
    }
}
