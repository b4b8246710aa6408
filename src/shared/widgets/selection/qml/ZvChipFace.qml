import QtQuick
import Zelvo

// The look of a chip: a pill 36 high with 15 pixels at the sides (30 and 12 when small) in the
// tone's colours, or light when selected, whose fill and border fade over 240 ms on the standard
// curve. Inside, 6 pixels apart: the leading icon, the label (at most 240 wide, beyond that cut
// with an ellipsis), the count at opacity 0.6 and the trailing icon, the icons 14 pixels in the
// text's colour.
Item {
    id: face

    property string label
    property string count
    property bool selected
    property int tone: ZvChipTone.Neutral
    property bool small
    property int icon: -1
    property int trailingIcon: -1
    // Keyboard focus: the focus ring shows.
    property bool focused

    readonly property color foreground: ZvSelectionLooks.chipForeground(tone, selected)
    readonly property zvTextStyle style: ZvSelectionLooks.chipLabelStyle(ZvTheme.text.titleSmall, small)

    implicitWidth: content.implicitWidth + 2 * ZvSelectionLooks.chipPadding(small)
    implicitHeight: ZvSelectionLooks.chipHeight(small)

    component Fade: ColorAnimation {
        duration: ZvSelectionLooks.changeDuration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZvTheme.standardCurve
    }

    // An icon, made only when the chip has one.
    component Glyph: Loader {
        property int glyph: -1

        anchors.verticalCenter: parent.verticalCenter
        active: glyph >= 0
        visible: active

        sourceComponent: ZvIcon {
            icon: glyph
            size: 14
            color: face.foreground
        }
    }

    ZvRoundedBox {
        id: box

        objectName: "chipBox"
        anchors.fill: parent
        radius: height / 2
        color: ZvSelectionLooks.chipBackground(face.tone, face.selected)
        borderWidth: 1
        borderColor: ZvSelectionLooks.chipBorder(face.tone, face.selected)

        Behavior on color {
            Fade {}
        }

        Behavior on borderColor {
            Fade {}
        }

        ZvFocusRing {
            radius: box.radius
            shown: face.focused
        }
    }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: ZvTheme.space3

        Glyph {
            glyph: face.icon
        }

        ZvLabel {
            objectName: "chipLabel"
            anchors.verticalCenter: parent.verticalCenter
            // A label longer than this (a catalogue's category name) ends in an ellipsis.
            width: Math.min(implicitWidth, 240)
            elide: Text.ElideRight
            style: face.style
            color: face.foreground
            text: face.label
        }

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: face.count.length > 0
            visible: active

            sourceComponent: ZvLabel {
                objectName: "chipCount"
                opacity: 0.6
                style: face.style
                color: face.foreground
                text: face.count
            }
        }

        Glyph {
            glyph: face.trailingIcon
        }
    }
}
