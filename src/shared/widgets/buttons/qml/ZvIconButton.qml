import QtQuick
import Zelvo

// A square (or, `circular`, round) icon button in one of six variants and three sizes, on the
// pressable base:
//
//   ZvIconButton {
//       icon: ZvIcons.play
//       semanticLabel: L10n.messages.play
//       variant: ZvIconButtonVariant.Accent
//       size: ZvIconButtonSize.Lg
//       onTap: player.play()
//   }
//
// `boxSize` and `iconSize` override the size's box side and glyph size; `iconColor` the variant's
// glyph colour. Without an onTap (or onLongPress) it is disabled and dimmed to 0.4. It shrinks to
// 0.94 while pressed. Assistive technology reads `semanticLabel` as a button's name.
ZvPressable {
    id: root

    required property int icon
    required property int variant
    required property int size
    property bool circular: false
    // A colour, or undefined for the variant's.
    property var iconColor
    // Numbers, or undefined for the size's.
    property var boxSize
    property var iconSize
    // What a glass button frosts: an item behind it, never one of its ancestors.
    property Item backdrop

    pressedScale: ZvTheme.iconButtonPressedScale
    button: true
    dimWhenDisabled: true
    implicitWidth: look.implicitWidth
    implicitHeight: look.implicitHeight

    ZvIconButtonLook {
        id: look

        anchors.fill: parent
        variant: root.variant
        size: root.size
        icon: root.icon
        circular: root.circular
        iconColor: root.iconColor
        boxSize: root.boxSize
        iconSize: root.iconSize
        interaction: root.interaction
        backdrop: root.backdrop
    }
}
