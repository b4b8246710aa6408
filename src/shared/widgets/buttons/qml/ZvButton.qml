import QtQuick
import QtQuick.Layouts
import Zelvo

// A text button in one of seven variants and three sizes, on the pressable base:
//
//   ZvButton {
//       label: L10n.messages.watchLiveTvNow
//       variant: ZvButtonVariant.Primary
//       size: ZvButtonSize.Lg
//       icon: ZvIcons.play
//       onTap: player.play()
//   }
//
// Without an onTap (or onLongPress) it is disabled: dimmed to 0.4 as one picture (so the label
// keeps its contrast with the box), without glow, out of the Tab order. It shrinks to 0.97 while pressed. `expand` makes it as wide as its parent (or its layout
// cell) with the content centred. Assistive technology reads the label as a button's name.
ZvPressable {
    id: root

    property string label
    required property int variant
    required property int size
    // ZvIcons values; -1 for none.
    property int icon: -1
    property int trailingIcon: -1
    property bool expand: false
    // What a glass button frosts: an item behind it, never one of its ancestors.
    property Item backdrop

    pressedScale: ZvTheme.buttonPressedScale
    button: true
    dimWhenDisabled: true
    layer.enabled: opacity < 1
    implicitWidth: look.implicitWidth
    implicitHeight: look.implicitHeight
    width: expand && parent ? parent.width : implicitWidth
    Layout.fillWidth: expand

    Accessible.name: label

    ZvButtonLook {
        id: look

        anchors.fill: parent
        variant: root.variant
        size: root.size
        label: root.label
        icon: root.icon
        trailingIcon: root.trailingIcon
        interaction: root.interaction
        backdrop: root.backdrop
    }
}
