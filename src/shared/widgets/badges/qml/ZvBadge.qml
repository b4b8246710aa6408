import QtQuick
import Zelvo

// A small pill label in one of six tones: ZvBadge { label: "S2 · E5"; tone: ZvBadgeTone.hd }.
//
// A row of, from the start: the pulsing dot (live tone only), the icon if any (in the text colour)
// and the label. Dense badges are 17 high instead of 20. The ready-made badges are ZvLiveBadge,
// ZvPinBadge, ZvFreshBadge and ZvQualityBadge. Assistive technology reads the label.
ZvRoundedBox {
    id: root

    property string label
    property int tone: ZvBadgeTone.hd
    property bool dense: false
    // One of ZvIcons, or -1 for none.
    property int icon: -1
    readonly property color textColor: ZvBadgeTone.textColor(tone)

    implicitWidth: content.implicitWidth + 2 * ZvBadgeTone.padding
    implicitHeight: ZvBadgeTone.height(dense)
    radius: ZvBadgeTone.radius
    color: ZvBadgeTone.fillColor(tone)
    borderWidth: ZvBadgeTone.hasBorder(tone) ? 1 : 0
    borderColor: ZvBadgeTone.borderColor(tone)

    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Row {
        id: content

        anchors.centerIn: parent
        spacing: ZvBadgeTone.spacing

        // The pulsing dot: made for the live tone alone.
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: root.tone === ZvBadgeTone.live
            visible: active

            sourceComponent: Rectangle {
                id: pulseDot

                // The phase of the 1.6-second pulse, 0 to 1: still (whole and opaque) at 0.
                property real phase: 0
                // Whether the pulse moves: shown, and motion not reduced (which freezes it where it
                // is).
                readonly property bool pulsing: pulse.running && !pulse.paused

                objectName: "pulseDot"
                width: 6
                height: 6
                radius: ZvTheme.radius2
                color: ZvTheme.white
                scale: ZvBadgeTone.pulseScale(phase)
                opacity: ZvBadgeTone.pulseOpacity(phase)

                NumberAnimation on phase {
                    id: pulse

                    from: 0
                    to: 1
                    duration: ZvBadgeTone.pulsePeriod
                    loops: Animation.Infinite
                    running: pulseDot.visible
                    paused: running && ZvTheme.reduceMotion
                }
            }
        }

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: root.icon >= 0
            visible: active

            sourceComponent: ZvIcon {
                icon: root.icon
                size: ZvBadgeTone.iconSize(root.dense)
                color: root.textColor
            }
        }

        ZvLabel {
            objectName: "badgeLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            style: ZvBadgeTone.labelStyle(ZvTheme.text, root.dense)
            color: root.textColor
            Accessible.ignored: true
        }
    }
}
