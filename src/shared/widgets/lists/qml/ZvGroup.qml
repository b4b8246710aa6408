import QtQuick
import Zelvo

// A rounded group of rows, as settings show them: the rows in a column as wide as the group, with
// the theme's divider between each two that are shown, on #101015 inside a 1-pixel border of
// white at 8 %, cut to corners of 20.
//
//   ZvGroup {
//       width: parent.width
//
//       ZvListRow { title: L10n.language; icon: ZvIcons.globe; chevron: true; onTap: page.pickLanguage() }
//       ZvListRow { title: L10n.autoplay; icon: ZvIcons.autoplay; trailing: ZvSwitch { ... } }
//   }
//
// Qt Quick clips only to rectangles: the group tells its first and last rows to round their
// highlight at its corners instead, and every row to draw its focus ring inside itself, where the
// group's clip leaves it whole.
Rectangle {
    id: group

    default property alias rows: column.data
    readonly property real cornerRadius: ZvTheme.radius11

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    radius: cornerRadius
    color: ZvTheme.surfaceContainerLow
    clip: true

    Column {
        id: column

        width: group.width
        spacing: ZvTheme.dividerSpace
    }

    // One divider above each shown row but the first; each row is stretched to the group's width.
    Repeater {
        model: column.children

        Rectangle {
            id: divider

            required property Item modelData
            readonly property bool first: modelData.visible && modelData.y === 0
            readonly property bool last: modelData.visible
                                         && Math.abs(modelData.y + modelData.height - column.height) < 0.5
            readonly property bool rounds: modelData.topCornerRadius !== undefined
            readonly property bool ringsInside: modelData.groupCornerRadius !== undefined

            objectName: "groupDivider"
            visible: modelData.visible && !first
            y: modelData.y - ZvTheme.dividerSpace
            width: group.width
            height: ZvTheme.dividerThickness
            color: ZvTheme.dividerColor

            Binding {
                target: divider.modelData
                property: "width"
                value: group.width
            }

            Binding {
                target: divider.rounds ? divider.modelData : null
                property: "topCornerRadius"
                value: divider.first ? group.cornerRadius : 0
            }

            Binding {
                target: divider.rounds ? divider.modelData : null
                property: "bottomCornerRadius"
                value: divider.last ? group.cornerRadius : 0
            }

            Binding {
                target: divider.ringsInside ? divider.modelData : null
                property: "groupCornerRadius"
                value: group.cornerRadius
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: group.cornerRadius
        color: "transparent"
        border.width: 1
        border.color: ZvTheme.outlineVariant
    }
}
