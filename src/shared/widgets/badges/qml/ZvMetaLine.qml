import QtQuick
import Zelvo

// The metadata line under a title: its entries in wrapping runs, 7 apart and 4 between runs,
// centred on each other, with a muted dot between neighbours. Runs break between entries, where
// the dot is left out, and the last entry never stands alone while the run before can spare one. An entry that is an item (a
// ZvRating, a badge) is placed as it is; any other value shows as its text in the small body
// style: ZvMetaLine { items: [rating, "2024", "Drama", "2h 4m"] }.
ZvWrapRow {
    id: root

    property var items: []

    spacing: ZvTheme.metaLineSpacing
    runSpacing: ZvTheme.space2
    mirrored: LayoutMirroring.enabled
    separated: true

    Repeater {
        // Each item, with a separator after every one but the last.
        model: root.items.length > 0 ? 2 * root.items.length - 1 : 0

        Item {
            id: cell

            required property int index
            readonly property bool separator: index % 2 === 1
            readonly property var entry: separator ? undefined : root.items[index / 2]
            // Items (unlike texts, numbers and other values) have a rectangle of children.
            readonly property bool isItem: typeof entry === "object" && entry !== null && entry.childrenRect !== undefined

            implicitWidth: isItem ? entry.width : shown.implicitWidth
            implicitHeight: isItem ? entry.height : shown.implicitHeight
            width: implicitWidth
            height: implicitHeight

            // Moves an item entry into this cell.
            function adopt() {
                if (isItem) {
                    entry.parent = cell;
                    entry.x = 0;
                    entry.y = 0;
                }
            }

            onEntryChanged: adopt()
            Component.onCompleted: adopt()

            Loader {
                id: shown

                active: !cell.isItem
                sourceComponent: cell.separator ? dot : text
            }

            Component {
                id: dot

                ZvDotSeparator {
                    objectName: "metaSeparator"
                }
            }

            Component {
                id: text

                ZvLabel {
                    text: String(cell.entry)
                    style: ZvTheme.text.bodySmall
                    color: ZvTheme.textSecondary
                }
            }
        }
    }
}
