import QtQuick
import Zelvo

// The look of a ZvButton for one interaction: the box in the variant's colour with its corner
// radius, the focus ring while focused, the glow of an enabled primary button and its sheen along
// the top edge, the frosted panel of a glass button, and a centred row of the leading icon, the
// label (one line, shortened with an ellipsis when the button is narrower than its content) and
// the trailing icon, in the reading direction. Colour changes ease over 240 ms on the standard
// curve, also under reduce motion.
Item {
    id: root

    property int variant: ZvButtonVariant.Primary
    property int size: ZvButtonSize.Md
    property string label
    // ZvIcons values; -1 for none.
    property int icon: -1
    property int trailingIcon: -1
    property zvInteraction interaction
    // What a glass button frosts: an item behind it, never one of its ancestors.
    property Item backdrop

    readonly property zvButtonMetrics metrics: ZvButtonStyle.metrics(size)
    readonly property zvButtonColors colors: ZvButtonStyle.colors(variant, interaction)
    readonly property real iconsWidth: (icon >= 0 ? metrics.iconSize + metrics.gap : 0)
                                       + (trailingIcon >= 0 ? metrics.iconSize + metrics.gap : 0)

    implicitWidth: iconsWidth + labelText.implicitWidth + 2 * metrics.paddingHorizontal
    implicitHeight: metrics.height

    ZvFocusRing {
        radius: root.metrics.radius
        shown: root.interaction.focused
    }

    ZvShadow {
        objectName: "buttonGlow"
        anchors.fill: parent
        visible: root.colors.glow
        radius: root.metrics.radius
        color: ZvTheme.buttonGlowColor
        offsetY: ZvTheme.buttonGlowOffsetY
        blur: ZvTheme.buttonGlowBlur
        spread: ZvTheme.buttonGlowSpread
    }

    // Made only for the glass variant.
    Loader {
        anchors.fill: parent
        active: root.variant === ZvButtonVariant.Glass

        sourceComponent: ZvGlass {
            backdrop: root.backdrop
            radius: root.metrics.radius
            light: true
            tint: ZvTheme.buttonGlassTint
            borderColor: ZvTheme.buttonGlassBorder
        }
    }

    ZvRoundedBox {
        objectName: "buttonBox"
        anchors.fill: parent
        radius: root.metrics.radius
        color: root.colors.background

        Behavior on color {
            ColorAnimation {
                duration: ZvTheme.buttonBoxDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZvTheme.standardCurve
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.variant === ZvButtonVariant.Primary
        radius: root.metrics.radius
        gradient: Gradient {
            GradientStop {
                position: 0
                color: ZvTheme.buttonSheenColor
            }
            GradientStop {
                position: ZvTheme.buttonSheenDepth / Math.max(1, root.height)
                color: Qt.alpha(ZvTheme.buttonSheenColor, 0)
            }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: root.metrics.gap

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon >= 0
            icon: root.icon
            size: root.metrics.iconSize
            color: root.colors.foreground
        }

        ZvLabel {
            id: labelText

            objectName: "buttonLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth,
                                        root.width - root.iconsWidth - 2 * root.metrics.paddingHorizontal))
            text: root.label
            style: ZvButtonStyle.labelStyle(ZvTheme.text, root.size, root.colors.foreground)
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.trailingIcon >= 0
            icon: root.trailingIcon
            size: root.metrics.iconSize
            color: root.colors.foreground
        }
    }
}
