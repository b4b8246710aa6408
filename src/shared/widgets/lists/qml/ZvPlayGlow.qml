import QtQuick
import Zelvo

// A breathing accent glow behind a play button: one solid shadow that spreads from the child's
// edge to 14 pixels out while fading from 55 % to nothing and back, once per 2,400 ms:
//
//   ZvPlayGlow {
//       ZvIconButton { icon: ZvIcons.play; circular: true; ... }
//   }
//
// The glow follows `borderRadius`, or a circle when it is undefined. It runs only while shown,
// enabled and motion is not reduced; stopped, nothing is drawn, so a disabled glow (which disables
// its child) leaves a play button that cannot play without it. The glow is sized to its child.
Item {
    id: glow

    default property alias content: holder.data
    // A number, or undefined for a circle.
    property var borderRadius
    readonly property bool glowing: loop.animation.running
    // The loop's value, 0 to 1.
    readonly property alias phase: loop.value

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    ZvLoaderLoop {
        id: loop

        period: 2400
        active: glow.visible && glow.enabled && !ZvTheme.reduceMotion
    }

    ZvShadow {
        objectName: "playGlowShadow"
        anchors.fill: parent
        visible: glow.glowing
        radius: glow.borderRadius !== undefined ? glow.borderRadius : Math.min(width, height) / 2
        spread: ZvListMath.playGlowSpread(loop.value)
        color: Qt.alpha(ZvTheme.accent, ZvListMath.playGlowOpacity(loop.value))
    }

    Item {
        id: holder

        anchors.fill: parent
    }
}
