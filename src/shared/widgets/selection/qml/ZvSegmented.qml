import QtQuick
import Zelvo

// A row of equally wide choices, one per segment in order; the one whose value equals `selected`
// shows selected. A tap, Return, Enter, Space or Select on a cell reports its value, also when it
// is selected already:
//
//   ZvSegmented {
//       segments: [
//           ZvSegment { value: "xtream"; label: "Xtream"; icon: ZvIcons.server },
//           ZvSegment { value: "m3u"; label: "M3U"; icon: ZvIcons.playlist }
//       ]
//       selected: form.mode
//       onChanged: (value) => form.setMode(value)
//   }
//
// It holds no state: the caller decides what shows selected. The arrow keys move the keyboard
// from cell to cell along the row as it shows on screen (mirrored in right-to-left layouts), Home
// and End to its ends. Assistive technology reads each cell as a selectable button.
Item {
    id: root

    property list<ZvSegment> segments
    property var selected

    signal changed(var value)

    // Left its own width, every cell is as wide as the widest content.
    implicitWidth: cells.count * widestContent() + Math.max(0, cells.count - 1) * row.spacing + 2 * box.inset
    implicitHeight: ZvSelectionLooks.segmentedHeight

    function widestContent() {
        let widest = 0;
        for (let i = 0; i < cells.count; ++i) {
            widest = Math.max(widest, cells.itemAt(i).contentWidth);
        }
        return widest;
    }

    // What a key moves to from the cell at `index`; the key is left to others when it moves none.
    function moveFocus(index, event) {
        const target = ZvSelectionLooks.rowKeyTarget(index, cells.count, event.key, root.LayoutMirroring.enabled);
        if (target >= 0) {
            cells.itemAt(target).forceActiveFocus(Qt.TabFocusReason);
            event.accepted = true;
        }
    }

    Rectangle {
        id: box

        // The padding inside the 1-pixel border.
        readonly property real inset: 4 + border.width

        anchors.fill: parent
        radius: ZvTheme.radius8
        color: ZvTheme.fieldFill
        border.width: 1
        border.color: ZvTheme.outlineVariant
    }

    Row {
        id: row

        readonly property real cellWidth: cells.count > 0 ? (width - (cells.count - 1) * spacing) / cells.count : 0

        anchors.fill: parent
        anchors.margins: box.inset
        spacing: ZvTheme.space2

        Repeater {
            id: cells

            model: root.segments

            ZvPressable {
                id: cell

                required property ZvSegment modelData
                required property int index
                readonly property real contentWidth: face.implicitWidth

                objectName: "segment_" + index
                width: row.cellWidth
                height: row.height
                pressedScale: 1
                button: true
                dimWhenDisabled: true
                semanticLabel: modelData.label
                selected: modelData.value === root.selected
                onTap: root.changed(modelData.value)
                Keys.onPressed: event => root.moveFocus(index, event)

                ZvSegmentFace {
                    id: face

                    anchors.fill: parent
                    label: cell.modelData.label
                    icon: cell.modelData.icon
                    selected: cell.selected
                    focused: cell.interaction.focused
                }
            }
        }
    }
}
