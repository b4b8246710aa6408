import QtQuick
import QtQuick.Shapes
import Zelvo

// The listening emblem, 200 by 200: a glowing core with five bars and, while active, three rings
// spreading from it. One loop takes VoiceOrb.loopMs; under reduced motion the loop stops where it
// is and the emblem stays still.
Item {
    id: orb

    property bool active: false
    // The loop's value, 0 to 1.
    property real t: 0

    implicitWidth: 200
    implicitHeight: 200

    NumberAnimation on t {
        from: 0
        to: 1
        duration: VoiceOrb.loopMs
        loops: Animation.Infinite
        running: orb.visible && !ZvTheme.reduceMotion
    }

    Repeater {
        model: orb.active ? VoiceOrb.ringOffsets : []

        Rectangle {
            required property real modelData

            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 1.5
            border.color: Qt.alpha(ZvTheme.accent, 0.5)
            scale: VoiceOrb.ringScale(orb.t, modelData)
            opacity: VoiceOrb.ringOpacity(orb.t, modelData)
        }
    }

    Item {
        id: core

        anchors.centerIn: parent
        width: 132
        height: 132

        ZvShadow {
            anchors.fill: parent
            radius: width / 2
            color: Qt.alpha(ZvTheme.accent, 0.55)
            blur: 60
        }

        Shape {
            anchors.fill: parent

            ShapePath {
                strokeWidth: -1
                fillGradient: RadialGradient {
                    // The light falls from the upper left: the centre moved by 0.3 of the half
                    // width and 0.4 of the half height.
                    centerX: core.width / 2 * 0.7
                    centerY: core.height / 2 * 0.6
                    centerRadius: core.width / 2
                    focalX: centerX
                    focalY: centerY

                    GradientStop {
                        position: 0
                        color: ZvTheme.voiceOrbLight
                    }

                    GradientStop {
                        position: 0.45
                        color: ZvTheme.accent
                    }

                    GradientStop {
                        position: 1
                        color: ZvTheme.voiceOrbDeep
                    }
                }

                PathAngleArc {
                    centerX: core.width / 2
                    centerY: core.height / 2
                    radiusX: core.width / 2
                    radiusY: core.height / 2
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }

        Row {
            anchors.centerIn: parent
            spacing: ZvTheme.voiceBarsSpacing

            Repeater {
                model: 5

                Rectangle {
                    required property int index

                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: VoiceOrb.barHeight(index, orb.t, orb.active)
                    radius: ZvTheme.radius3
                    color: ZvTheme.onAccent
                }
            }
        }
    }
}
