import QtQuick
import Zelvo

// An on/off switch that shows `value`; a tap, Return, Enter, Space or Select reports the opposite:
//
//   ZvSwitch {
//       value: settings.adultFilter
//       semanticLabel: L10n.adultContentProtection
//       onChanged: (value) => settings.setAdultFilter(value)
//   }
//
// It holds no state: the caller decides what it shows. Without a handler for `changed` it takes
// no input and shows at opacity 0.4. Assistive technology reads a check box with its label and
// state, and can toggle it.
ZvSwitchBase {
    id: root

    property string semanticLabel

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    opacity: interaction.enabled ? 1 : ZvTheme.disabledOpacity

    Accessible.role: Accessible.CheckBox
    Accessible.name: semanticLabel
    Accessible.focusable: interaction.enabled
    Accessible.checkable: true
    Accessible.checked: value
    Accessible.onPressAction: activate()
    Accessible.onToggleAction: activate()

    ZvSwitchFace {
        id: face

        anchors.fill: parent
        value: root.value
        focused: root.interaction.focused
    }
}
