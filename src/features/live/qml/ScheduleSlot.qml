import QtQuick
import Zelvo

// One half of the now/next card: an overline label, the programme's title on up to two lines and
// a trailing view (a progress bar or a length), in a box tinted with the accent when highlighted.
//
//   ScheduleSlot { label: face.nowLabel; title: face.nowTitle; highlighted: true; ZvProgressBar { value: face.progress } }
Rectangle {
    id: root

    property string label
    property string title
    property bool highlighted: false
    default property alias trailing: trailingSlot.data

    implicitHeight: column.implicitHeight + 24
    radius: ZvTheme.radius8
    color: highlighted ? Qt.alpha(ZvTheme.accent, 0.12)
                       : Qt.alpha(ZvTheme.white, 0.04)
    border.width: 1
    border.color: highlighted ? Qt.alpha(ZvTheme.accent, 0.4)
                              : Qt.alpha(ZvTheme.white, 0.08)
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label + ", " + root.title

    Column {
        id: column

        x: 12
        y: 12
        width: root.width - 24
        spacing: ZvTheme.space3

        ZvLabel {
            id: slotLabel

            // How far the label runs past the slot in the overline's own spacing.
            readonly property real overrun: Math.max(0, spaced.implicitWidth - width)
            readonly property zvTextStyle overline: ZvTheme.text.overline.withSize(10).withColor(
                                                        root.highlighted ? ZvTheme.accent : ZvTheme.textMuted)

            objectName: "slotLabel"
            width: parent.width
            text: ZvTheme.text.overlineText(root.label)
            // A label longer than the slot (a time range after "Now ·" in a narrow card) closes
            // up its letters before it is cut.
            style: overrun > 0 ? overline.withLetterSpacing(Math.max(0, overline.letterSpacing - (overrun + 1) / Math.max(1, text.length)))
                               : overline
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true

            // The label as it would be drawn in the overline's own spacing.
            ZvLabel {
                id: spaced

                visible: false
                text: slotLabel.text
                style: slotLabel.overline
                Accessible.ignored: true
            }
        }

        ZvContentText {
            objectName: "slotTitle"
            width: parent.width
            text: root.title
            style: ZvTheme.text.body.withSize(13).withColor(root.highlighted ? ZvTheme.textPrimary
                                                                              : ZvTheme.textSecondary)
            maxLines: 2
            Accessible.ignored: true
        }

        Item {
            id: trailingSlot

            width: parent.width
            height: childrenRect.height
        }
    }
}
