import QtQuick
import Zelvo

// The look of one bottom-bar button, centred in its cell: the indicator pill holding the icon,
// and the label below it where one shows (a compact bar labels only its selected button). The
// selected button's pill is lit in the accent, with a glowing accent dot 5 pixels above it; a
// hovered or keyboard-focused one is lit in white, and keyboard focus rings the pill. The pill's
// size, fill and ring change over 240 ms on the standard curve, and the dot fades in and out,
// also under reduce motion.
Item {
    id: face

    property int icon: ZvIcons.home
    property string label
    property bool compact
    property bool selected
    property bool hovered
    // Keyboard focus.
    property bool focused

    readonly property zvBottomNavLook look: ZvNav.bottomLook(compact, selected, hovered, focused)

    implicitWidth: 72
    implicitHeight: ZvNav.barHeight(compact)

    component Change: NumberAnimation {
        duration: ZvNav.changeDuration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZvTheme.standardCurve
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width

        Item {
            width: 1
            height: face.look.topSpacer
            visible: height > 0
        }

        Item {
            width: parent.width
            height: pill.height

            Rectangle {
                id: pill

                objectName: "navPill"
                anchors.horizontalCenter: parent.horizontalCenter
                width: face.look.pillSize.width
                height: face.look.pillSize.height
                radius: height / 2
                color: face.look.pillFill

                Behavior on width {
                    Change {}
                }

                Behavior on height {
                    Change {}
                }

                Behavior on color {
                    ColorAnimation {
                        duration: ZvNav.changeDuration
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: ZvTheme.standardCurve
                    }
                }

                ZvFocusRing {
                    objectName: "navFocusRing"
                    radius: pill.radius
                    opacity: face.focused ? 1 : 0
                    shown: opacity > 0

                    Behavior on opacity {
                        Change {}
                    }
                }

                ZvIcon {
                    objectName: "navIcon"
                    anchors.centerIn: parent
                    icon: face.icon
                    size: face.look.iconSize
                    color: face.look.iconColor
                }
            }

            // The selection dot: 4 × 4, its top 9 above the pill's, glowing.
            Item {
                objectName: "navDot"
                anchors.horizontalCenter: pill.horizontalCenter
                y: pill.y - 9
                width: 4
                height: 4
                opacity: face.selected ? 1 : 0
                visible: opacity > 0

                Behavior on opacity {
                    Change {}
                }

                ZvShadow {
                    anchors.fill: parent
                    radius: ZvTheme.radius1
                    color: Qt.alpha(ZvTheme.accent, 0.7)
                    blur: 10
                    spread: 2
                }

                Rectangle {
                    anchors.fill: parent
                    radius: ZvTheme.radius1
                    color: ZvTheme.accent
                }
            }
        }

        Item {
            width: 1
            height: face.look.labelGap
            visible: face.look.showsLabel
        }

        ZvLabel {
            objectName: "navLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, face.width)
            visible: face.look.showsLabel
            style: ZvNav.bottomLabelStyle(ZvTheme.text, face.compact)
            color: face.look.labelColor
            text: face.label
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            // The button speaks its label itself.
            Accessible.ignored: true
        }
    }
}
