import QtQuick
import Zelvo

// The emblem at the top of a state view: a 124-pixel square with a dashed ring round its edge and,
// in its centre, a 96-pixel disc holding the icon at 36:
//
//   ZvStateEmblem { icon: ZvIcons.wifiOff; discColor: ZvTheme.errorContainer; iconColor: ZvTheme.error; glow: ZvTheme.error; pulse: true }
//
// `glow`, a colour, adds a soft shadow of 50 round the disc. With `pulse` the icon beats twice and
// rests, once per 1,400 ms, while the emblem is shown and motion is not reduced; otherwise it
// stands still at its size. Decorative: silent to assistive technology.
Item {
    id: emblem

    property bool pulse: false
    property int icon: ZvIcons.info
    property color discColor: ZvTheme.surfaceContainerHigh
    property color iconColor: ZvTheme.textPrimary
    // A colour, or undefined for no glow.
    property var glow
    // Whether the icon beats now.
    readonly property bool beating: beat.animation.running
    // The beat's loop value, 0 to 1.
    readonly property alias phase: beat.value

    implicitWidth: ZvListMath.emblemSide
    implicitHeight: ZvListMath.emblemSide

    Accessible.ignored: true

    ZvLoaderLoop {
        id: beat

        period: 1400
        active: emblem.pulse && emblem.visible && !ZvTheme.reduceMotion
    }

    ZvDashedRing {
        objectName: "emblemRing"
        anchors.fill: parent
    }

    Item {
        id: disc

        anchors.centerIn: parent
        width: 96
        height: 96

        ZvShadow {
            objectName: "emblemGlow"
            anchors.fill: parent
            visible: emblem.glow !== undefined
            radius: width / 2
            blur: 50
            color: emblem.glow !== undefined ? emblem.glow : "transparent"
        }

        Rectangle {
            objectName: "emblemDisc"
            anchors.fill: parent
            radius: width / 2
            color: emblem.discColor
        }

        ZvIcon {
            objectName: "emblemIcon"
            anchors.centerIn: parent
            icon: emblem.icon
            size: 36
            color: emblem.iconColor
            scale: emblem.beating ? ZvListMath.beatScale(beat.value) : 1
        }
    }
}
