import QtQuick
import QtQuick.Window
import Zelvo

// The category row of a browsing screen: "All", then the visible categories of `kind` of the
// active account. `selected` is the selected category's id, or undefined for "All"; a tap reports
// the chip's id (undefined for "All"), also when it is already selected. 58 high: 18 above the
// chips and 4 below.
//
//   CategoryChips { kind: CategoryChipsModel.Movie; selected: page.category; onSelect: id => page.category = id }
Item {
    id: root

    property alias kind: chipsModel.kind
    property var selected
    readonly property real sideInset: ZvTheme.windowSizeOf(Window.width) === ZvWindowSize.Compact ? 20 : 32
    readonly property alias list: list

    signal select(var categoryId)

    implicitHeight: 58

    CategoryChipsModel {
        id: chipsModel
    }

    ListView {
        id: list

        objectName: "categoryList"
        y: 18
        width: parent.width
        height: parent.height - 22
        orientation: ListView.Horizontal
        spacing: ZvTheme.space4
        clip: false
        boundsBehavior: Flickable.StopAtBounds
        leftMargin: root.sideInset
        rightMargin: root.sideInset
        model: chipsModel.chips

        delegate: ZvChip {
            required property int index
            required property var categoryId
            required property var name
            readonly property bool isAll: index === 0

            objectName: isAll ? "chipAll" : "chip_" + categoryId
            y: (list.height - height) / 2
            label: isAll ? L10n.all : (name ?? "")
            selected: isAll ? (root.selected === undefined || root.selected === null) : root.selected === categoryId
            onTap: root.select(isAll ? undefined : categoryId)
        }
    }
}
