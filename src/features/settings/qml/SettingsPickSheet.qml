import QtQuick
import Zelvo

// A sheet of options, one ZvSheetOption each ({value, label, selected}), scrolling when they are
// more than fit; a tap closes it with the option's value. With an `actionLabel`, a button under
// the options closes it with -1.
Item {
    id: sheet

    required property var options
    // A ZvIcons glyph shown before every label, or -1.
    property int icon: -1
    property string actionLabel

    readonly property real actionSpace: actionLabel.length > 0 ? 10 + action.height : 0

    implicitHeight: list.contentHeight + actionSpace

    ListView {
        id: list

        objectName: "pickOptions"
        width: parent.width
        height: Math.max(0, parent.height - sheet.actionSpace)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.options
        // The marked option is in view when the sheet opens.
        Component.onCompleted: {
            for (let index = 0; index < sheet.options.length; ++index) {
                if (sheet.options[index].selected)
                    positionViewAtIndex(index, ListView.Center);
            }
        }

        delegate: ZvSheetOption {
            required property int index
            required property var modelData

            objectName: "pickOption_" + index
            width: list.width
            icon: sheet.icon
            label: modelData.label
            selected: modelData.selected
            onTap: ZvOverlays.pop(this, modelData.value)
        }
    }

    ZvButton {
        id: action

        objectName: "pickAction"
        anchors.bottom: parent.bottom
        width: parent.width
        visible: sheet.actionLabel.length > 0
        variant: ZvButtonVariant.Tonal
        size: ZvButtonSize.Md
        expand: true
        icon: ZvIcons.refresh
        label: sheet.actionLabel
        onTap: ZvOverlays.pop(this, -1)
    }
}
