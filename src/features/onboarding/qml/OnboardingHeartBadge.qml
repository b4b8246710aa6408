import QtQuick
import Zelvo

// The accent heart that beats once every 1,800 ms, with a ring that swells and fades behind it.
// Under reduce motion it stands still, without the ring.
Item {
    id: badge

    property real cycle: 0

    width: 72
    height: 72

    NumberAnimation on cycle {
        id: beat

        from: 0
        to: 1
        duration: ZvTheme.heartBeatDuration
        loops: Animation.Infinite
        running: !ZvTheme.reduceMotion
    }

    Rectangle {
        objectName: "heartRing"
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: ZvTheme.accent
        visible: beat.running
        scale: 0.6 + 1.2 * badge.cycle
        opacity: (1 - badge.cycle) * 0.9
    }

    ZvShadow {
        anchors.fill: disc
        radius: width / 2
        color: Qt.alpha(ZvTheme.accent, 0.55)
        offsetY: 10
        blur: 28
        spread: -6
    }

    Rectangle {
        id: disc

        anchors.fill: parent
        radius: width / 2
        color: ZvTheme.accent
    }

    ZvIcon {
        objectName: "heartIcon"
        anchors.centerIn: parent
        icon: ZvIcons.heartFill
        size: 36
        color: ZvTheme.onAccent
        scale: OnboardingArt.heartScale(badge.cycle)
    }
}
