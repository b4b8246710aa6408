import QtQuick
import Zelvo

// A pill that filters or picks: its label with an optional count, leading and trailing icons, in
// the neutral or ember tone, light when `selected`:
//
//   ZvChip {
//       label: category.name
//       count: "42"
//       selected: page.category === category.id
//       onTap: page.category = category.id
//   }
//
// A tap, Return, Enter, Space or Select calls onTap; pressed, it shrinks to 0.97. Without onTap it
// takes no input and no focus but looks the same. Assistive technology reads a selectable button
// with the label and the count.
ZvPressable {
    id: root

    property string label
    property string count
    property int tone: ZvChipTone.Neutral
    property bool small: false
    property int icon: -1
    property int trailingIcon: -1

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    pressedScale: 0.97
    button: true
    dimWhenDisabled: false
    selected: false
    semanticLabel: count.length > 0 ? label + " " + count : label

    ZvChipFace {
        id: face

        anchors.fill: parent
        label: root.label
        count: root.count
        selected: root.selected === true
        tone: root.tone
        small: root.small
        icon: root.icon
        trailingIcon: root.trailingIcon
        focused: root.interaction.focused
    }
}
