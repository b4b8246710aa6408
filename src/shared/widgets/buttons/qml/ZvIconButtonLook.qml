import QtQuick
import Zelvo

// The look of a ZvIconButton for one interaction: a square box of the size's side (or `boxSize`)
// in the variant's colour, with its 1-pixel border where the variant has one, the focus ring while
// focused, the frosted panel of a glass button, and the glyph centred in it. The play triangle is
// padded on its left (in either reading direction) so that it looks centred. Colour changes take
// 140 ms, also under reduce motion.
Item {
    id: root

    property int variant: ZvIconButtonVariant.Plain
    property int size: ZvIconButtonSize.Md
    property int icon: ZvIcons.home
    property bool circular: false
    // A colour, or undefined for the variant's.
    property var iconColor
    // Numbers overriding the size's box side and glyph size, or undefined.
    property var boxSize
    property var iconSize
    property zvInteraction interaction
    // What a glass button frosts: an item behind it, never one of its ancestors.
    property Item backdrop

    readonly property zvIconButtonGeometry geometry: ZvButtonStyle.iconGeometry(size, variant, icon,
                                                                               circular, boxSize,
                                                                               iconSize)
    readonly property zvIconButtonColors colors: ZvButtonStyle.iconColors(variant, interaction)

    implicitWidth: geometry.box
    implicitHeight: geometry.box

    ZvFocusRing {
        radius: root.geometry.radius
        shown: root.interaction.focused
    }

    // Made only for the glass variant.
    Loader {
        anchors.fill: parent
        active: root.variant === ZvIconButtonVariant.Glass

        sourceComponent: ZvGlass {
            backdrop: root.backdrop
            radius: root.geometry.radius
            light: true
            tint: ZvTheme.iconButtonGlassTint
            borderColor: ZvTheme.iconButtonGlassBorder
        }
    }

    ZvRoundedBox {
        objectName: "iconButtonBox"
        anchors.fill: parent
        radius: root.geometry.radius
        color: root.colors.background
        borderWidth: root.colors.bordered ? ZvTheme.iconButtonBorderWidth : 0
        borderColor: root.colors.border

        Behavior on color {
            ColorAnimation {
                duration: ZvTheme.iconButtonBoxDuration
            }
        }
    }

    ZvIcon {
        objectName: "iconButtonGlyph"
        // Centred together with its left padding; positions are never mirrored.
        x: (root.width - size - root.geometry.iconLeftPadding) / 2 + root.geometry.iconLeftPadding
        y: (root.height - size) / 2
        icon: root.icon
        size: root.geometry.iconSize
        color: root.iconColor !== undefined ? root.iconColor : root.colors.foreground
    }
}
