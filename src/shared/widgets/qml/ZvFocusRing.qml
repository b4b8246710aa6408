import QtQuick
import Zelvo

// The focus ring of the Zv controls: a 3-pixel dark gap and a 2-pixel light ring outside the
// shape of its parent, which has the given corner `radius`. Controls show it while their
// interaction is focused:
//
//   ZvFocusRing { radius: 14; shown: pressable.interaction.focused }
//
// Its rings are made only while shown: every control has one, and few ever take the focus.
Loader {
    id: ring

    property real radius: 0
    property bool shown: false

    anchors.fill: parent
    visible: shown
    active: shown

    sourceComponent: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: -ZvTheme.focusRingGap
            radius: ring.radius + ZvTheme.focusRingGap
            color: "transparent"
            border.width: ZvTheme.focusRingGap
            border.color: ZvTheme.focusRingGapColor
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -(ZvTheme.focusRingGap + ZvTheme.focusRingWidth)
            radius: ring.radius + ZvTheme.focusRingGap + ZvTheme.focusRingWidth
            color: "transparent"
            border.width: ZvTheme.focusRingWidth
            border.color: ZvTheme.focusRingColor
        }
    }
}
