import QtQuick
import Zelvo

// One choice in a sheet, on the pressable base:
//
//   ZvSheetOption {
//       width: parent.width
//       label: L10n.arabic
//       icon: ZvIcons.globe
//       selected: settings.localeCode === "ar"
//       onTap: ZvOverlays.pop(this, "ar")
//   }
//
// A row of the icon (18, accent when selected), the label and, when selected, a check; the box
// (at least 50 high, radius 14) is tinted with the accent when selected, else lightly while
// hovered or focused, changing over 240 ms (also under reduce motion). It shrinks to 0.985
// while pressed, unless motion is reduced, and shows the focus ring with keyboard focus.
ZvPressable {
    id: option

    property string label
    // A ZvIcons glyph before the label, or -1 for none.
    property int icon: -1

    pressedScale: 0.985
    button: true
    dimWhenDisabled: true
    selected: false
    semanticLabel: label
    implicitWidth: row.implicitWidth + 32
    implicitHeight: Math.max(50, row.implicitHeight)

    Rectangle {
        objectName: "sheetOptionBox"
        anchors.fill: parent
        radius: ZvTheme.radius8
        color: ZvOverlays.sheetOptionBackground(option.selected === true, option.interaction.hovered,
                                                option.interaction.focused)

        Behavior on color {
            ColorAnimation {
                duration: ZvTheme.durationMedium
            }
        }
    }

    ZvFocusRing {
        radius: ZvTheme.radius8
        shown: option.interaction.focused
    }

    Row {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: ZvTheme.space8
        anchors.rightMargin: ZvTheme.space8
        anchors.verticalCenter: parent.verticalCenter
        spacing: ZvTheme.space7

        ZvIcon {
            objectName: "sheetOptionIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: option.icon >= 0
            icon: Math.max(0, option.icon)
            size: 18
            color: option.selected === true ? ZvTheme.accent : ZvTheme.textPrimary
        }

        ZvLabel {
            objectName: "sheetOptionLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - (option.icon >= 0 ? 18 + row.spacing : 0)
                   - (option.selected === true ? 18 + row.spacing : 0)
            text: option.label
            style: ZvTheme.text.titleSmall.withSize(14)
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }

        ZvIcon {
            objectName: "sheetOptionCheck"
            anchors.verticalCenter: parent.verticalCenter
            visible: option.selected === true
            icon: ZvIcons.check
            size: 18
            color: ZvTheme.accent
        }
    }
}
