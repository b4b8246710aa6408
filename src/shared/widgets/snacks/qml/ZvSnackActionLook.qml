import QtQuick
import Zelvo

// The look of a snack's action: its label in the tone's action colour, centred in a target at
// least 44 × 44 (10 at the sides and 8 above and below the label), with the focus ring while
// focused. ZvSnack shows it on a pressable; galleries give it an interaction of their own.
Item {
    id: root

    property string label
    property int tone: ZvSnackTone.neutral
    property zvInteraction interaction

    implicitWidth: Math.max(44, text.implicitWidth + 20)
    implicitHeight: Math.max(44, text.implicitHeight + 16)

    ZvLabel {
        id: text

        objectName: "snackActionLabel"
        anchors.centerIn: parent
        text: root.label
        style: ZvSnackTone.actionStyle(ZvTheme.text, root.tone)
        Accessible.ignored: true
    }

    ZvFocusRing {
        radius: ZvTheme.radius6
        shown: root.interaction.focused
    }
}
