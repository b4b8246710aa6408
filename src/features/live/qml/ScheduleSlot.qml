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
    radius: 14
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
        spacing: 6

        ZvLabel {
            objectName: "slotLabel"
            width: parent.width
            text: ZvTheme.text.upperCaseOverlines ? ZvTheme.text.overlineText(root.label) : root.label
            style: ZvTheme.text.overline.withSize(10).withColor(root.highlighted ? ZvTheme.accent
                                                                                 : ZvTheme.textMuted)
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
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
