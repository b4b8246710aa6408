import QtQuick
import Zelvo

// The look of one tab: its label (and, after two spaces, its count in the muted colour) with 12
// pixels above and 14 below, bright while selected, hovered or keyboard-focused, the colour fading
// over 240 ms. Under it the accent indicator, 3 high with rounded top corners, its bottom 1 pixel
// below the tab: it grows from nothing when the tab is selected and shrinks away when it is not,
// over 240 ms on the standard curve, at once under reduce motion. Tabs show no focus ring.
Item {
    id: face

    property string label
    property string count
    property bool selected
    property bool hovered
    // Keyboard focus.
    property bool focused

    readonly property zvTextStyle style: ZvSelectionLooks.tabLabelStyle(ZvTheme.text.titleSmall)

    implicitWidth: content.implicitWidth
    implicitHeight: 12 + style.lineBox + 14

    Row {
        id: content

        y: 12

        ZvLabel {
            objectName: "tabLabel"
            style: face.style
            color: ZvSelectionLooks.tabLabelColor(face.selected, face.hovered, face.focused)
            text: face.label

            Behavior on color {
                ColorAnimation {
                    duration: ZvSelectionLooks.changeDuration
                }
            }
        }

        ZvLabel {
            objectName: "tabCount"
            visible: face.count.length > 0
            style: face.style
            color: ZvTheme.textMuted
            text: "  " + face.count
        }
    }

    Item {
        objectName: "tabIndicator"
        anchors.left: parent.left
        anchors.right: parent.right
        y: parent.height + 1 - height
        height: 3
        clip: true
        scale: face.selected ? 1 : 0

        Behavior on scale {
            enabled: !ZvTheme.reduceMotion

            NumberAnimation {
                duration: ZvSelectionLooks.changeDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZvTheme.standardCurve
            }
        }

        // Twice as high as shown, so that only its top corners are rounded.
        Rectangle {
            width: parent.width
            height: 2 * parent.height
            radius: parent.height
            color: ZvTheme.accent
        }
    }
}
