import QtQuick
import Zelvo

// The preferred audio languages: tapping a language adds it at the end of the order or takes it
// out; each chosen one shows its place. Done closes the sheet with the order; dismissing it keeps
// the stored one.
Column {
    id: sheet

    // The stored order, copied: the sheet works on its own list.
    required property var codes
    // {code, label} for each language offered, in order.
    required property var languages

    property var working: codes.slice()

    function toggle(code) {
        const at = working.indexOf(code);
        const next = working.slice();
        if (at >= 0)
            next.splice(at, 1);
        else
            next.push(code);
        working = next;
    }

    spacing: 0

    // Texts begin where the options' labels do.
    ZvLabel {
        objectName: "audioHint"
        x: 16
        width: parent.width - 32
        text: L10n.tapInOrderOfPreference
        style: ZvTheme.text.bodySmall
        color: ZvTheme.textSecondary
        wrapMode: Text.Wrap
    }

    Item {
        width: 1
        height: 8
    }

    Repeater {
        model: sheet.languages

        ZvSheetOption {
            id: language

            required property var modelData
            readonly property int place: sheet.working.indexOf(modelData.code) + 1

            objectName: "audioOption_" + modelData.code
            width: sheet.width
            label: modelData.label
            semanticLabel: place > 0 ? modelData.label + ", " + place : modelData.label
            onTap: sheet.toggle(modelData.code)

            Rectangle {
                objectName: "audioPlace"
                anchors.right: parent.right
                anchors.rightMargin: ZvTheme.space8
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                radius: width / 2
                visible: language.place > 0
                color: ZvTheme.accent

                ZvLabel {
                    anchors.centerIn: parent
                    text: language.place
                    style: ZvTheme.text.numeric.withSize(12)
                    color: ZvTheme.onAccent
                }
            }
        }
    }

    Item {
        width: 1
        height: 10
    }

    ZvButton {
        objectName: "audioDone"
        width: parent.width
        variant: ZvButtonVariant.Primary
        size: ZvButtonSize.Md
        expand: true
        label: L10n.done
        onTap: ZvOverlays.pop(this, sheet.working)
    }
}
