import QtQuick
import Zelvo

// The interaction base of every tappable control: it acts when it has an onTap, an onLongPress or
// both, and gives its look the current `interaction` (pressed, hovered, focused, enabled).
//
//   ZvPressable {
//       pressedScale: 0.97
//       button: true
//       dimWhenDisabled: true
//       onTap: player.play()
//
//       Rectangle {
//           anchors.fill: parent
//           color: parent.interaction.pressed ? ZvTheme.surfaceContainerHighest : ZvTheme.surfaceContainerHigh
//       }
//   }
//
// While pressed by a pointer the whole shrinks to `pressedScale` over 140 ms on the standard curve;
// not under reduce motion, and never when the scale is 1. Without a handler it shows at opacity
// 0.4 when `dimWhenDisabled` is set. Press, hover and focus come only from here: looks never
// listen to pointer or focus events themselves.
ZvPressableBase {
    id: root

    // The scale while pressed: 0.97 buttons, chips and cards, 0.94 icon buttons, 0.985 sheet and
    // list rows, 1 none.
    property real pressedScale: 1
    // Announced to assistive technology as a button.
    property bool button: false
    property bool dimWhenDisabled: true
    // What assistive technology reads; controls whose text speaks for itself leave it empty.
    property string semanticLabel
    // For assistive technology: undefined when the control is not selectable or toggleable.
    property var selected
    property var toggled

    readonly property bool scales: pressedScale !== 1 && !ZvTheme.reduceMotion

    scale: scales && interaction.pressed ? pressedScale : 1
    opacity: !interaction.enabled && dimWhenDisabled ? ZvTheme.disabledOpacity : 1

    Behavior on scale {
        enabled: root.scales

        NumberAnimation {
            duration: ZvTheme.pressScaleDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: ZvTheme.standardCurve
        }
    }

    Accessible.role: button ? Accessible.Button : Accessible.Pane
    Accessible.name: semanticLabel
    Accessible.focusable: interaction.enabled
    Accessible.selectable: selected !== undefined
    Accessible.selected: selected === true
    Accessible.checkable: toggled !== undefined
    Accessible.checked: toggled === true
    Accessible.onPressAction: activate()
}
