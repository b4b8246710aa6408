import QtQuick
import Zelvo

// One of a film page's action tiles: an icon over a one-line label in a rounded box, in `color`
// while `active` (tinted fill and border, coloured icon) and neutral otherwise, changing over
// 240 ms. With `pops`, becoming active bounces the icon once (1 → 1.35 → 0.9 → 1 over 900 ms),
// except under reduce motion. A tile that toggles (`toggles`) tells assistive technology its state.
ZvPressable {
    id: root

    property int icon
    property string label
    property color color: ZvTheme.accent
    property bool active: false
    property bool pops: false
    property bool toggles: false

    implicitHeight: content.height + 24
    pressedScale: 0.97
    button: true
    semanticLabel: label
    toggled: toggles ? active : undefined
    onActiveChanged: {
        if (active && pops && !ZvTheme.reduceMotion)
            pop.restart();
    }

    ZvRoundedBox {
        anchors.fill: parent
        radius: ZvTheme.radius9
        color: root.active ? Qt.alpha(root.color, 0.12) : ZvTheme.cardFill
        borderWidth: 1
        borderColor: root.active ? Qt.alpha(root.color, 0.3) : Qt.alpha(ZvTheme.white, 0.06)

        Behavior on color {
            ColorAnimation {
                duration: ZvTheme.durationMedium
            }
        }

        Behavior on borderColor {
            ColorAnimation {
                duration: ZvTheme.durationMedium
            }
        }
    }

    ZvFocusRing {
        radius: ZvTheme.radius9
        shown: root.interaction.focused
    }

    Column {
        id: content

        y: 12
        width: parent.width
        spacing: ZvTheme.space4

        ZvIcon {
            id: glyph

            objectName: "actionIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            icon: root.icon
            size: 22
            color: root.active ? root.color : ZvTheme.textPrimary

            SequentialAnimation {
                id: pop

                objectName: "actionPop"

                NumberAnimation {
                    target: glyph
                    property: "scale"
                    from: 1
                    to: 1.35
                    duration: ZvTheme.actionPopGrowDuration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.34, 1.56, 0.64, 1, 1, 1]
                }

                NumberAnimation {
                    target: glyph
                    property: "scale"
                    to: 0.9
                    duration: ZvTheme.actionPopSettleDuration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.34, 1.56, 0.64, 1, 1, 1]
                }

                NumberAnimation {
                    target: glyph
                    property: "scale"
                    to: 1
                    duration: ZvTheme.actionPopRestDuration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.34, 1.56, 0.64, 1, 1, 1]
                }
            }
        }

        ZvLabel {
            objectName: "actionLabel"
            width: parent.width - 8
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.label
            style: ZvTheme.text.caption.withWeight(700).withColor(root.active ? Qt.tint(root.color, Qt.alpha(ZvTheme.textPrimary, 0.25)) : ZvTheme.textMuted)
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
}
