import QtQuick
import Zelvo

// A 16:9 thumbnail card with slots over its picture: the picture at `source` (cropped to cover) or
// an `image` view in its place, a dark gradient at the bottom (`scrim`), a `centre` view, views at
// the top start (`topStart`), top end (`topEnd`, an icon button) and bottom start (`bottomStart`),
// the `bottomEndText` (a duration, a time) and the watch progress along the whole bottom edge.
// Every slot is optional. Keyboard focus draws a light ring around it.
//
//   ZvThumb {
//       width: 220; radius: 14; source: episode.still; scrim: true; progress: episode.watched
//       bottomEndText: "\u206642:10\u2069"
//       topEnd: ZvIconButton { icon: ZvIcons.more; … }
//       onTap: play(episode.id)
//   }
//
// Assistive technology reads `semanticLabel` as a button; a thumbnail without onTap is not dimmed.
ZvPressable {
    id: root

    property string source
    property real radius: ZvTheme.radius8
    // 0 to 1, or undefined for none.
    property var progress
    property bool scrim: false
    property string bottomEndText
    property alias image: imageHolder.data
    property alias centre: centreHolder.data
    property alias topStart: topStartHolder.data
    property alias topEnd: topEndHolder.data
    property alias bottomStart: bottomStartHolder.data

    implicitWidth: 220
    implicitHeight: width * 9 / 16
    pressedScale: ZvTheme.buttonPressedScale
    button: true
    dimWhenDisabled: false

    component Slot: Item {
        width: childrenRect.width
        height: childrenRect.height
    }

    Rectangle {
        objectName: "thumbRing"
        anchors.fill: parent
        anchors.margins: -ZvTheme.space1
        radius: root.radius + ZvTheme.radius1
        color: ZvTheme.focusRingColor
        opacity: root.interaction.focused ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: ZvTheme.durationMedium
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZvTheme.standardCurve
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: ZvTheme.fieldFill
    }

    ZvImage {
        objectName: "thumbImage"
        anchors.fill: parent
        visible: imageHolder.children.length === 0
        source: visible ? root.source : ""
        radius: root.radius
    }

    Item {
        id: imageHolder

        anchors.fill: parent
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        visible: root.scrim
        gradient: Gradient {
            GradientStop {
                position: 0.4
                color: "transparent"
            }
            GradientStop {
                position: 1
                color: Qt.alpha(ZvTheme.black, 0.75)
            }
        }
    }

    Slot {
        id: centreHolder

        anchors.centerIn: parent
    }

    Slot {
        id: topStartHolder

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: ZvTheme.space4
    }

    Slot {
        id: topEndHolder

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: ZvTheme.space4
    }

    Slot {
        id: bottomStartHolder

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: ZvTheme.space4
    }

    ZvLabel {
        objectName: "thumbBottomEnd"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: ZvTheme.space5
        visible: text.length > 0
        text: root.bottomEndText
        style: ZvTheme.text.caption.withWeight(700).withColor(ZvTheme.textPrimary)
    }

    ZvProgressBar {
        objectName: "thumbProgress"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.progress !== undefined && root.progress !== null
        value: visible ? root.progress : 0
        square: true
    }
}
