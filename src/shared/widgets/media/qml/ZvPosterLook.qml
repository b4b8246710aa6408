import QtQuick
import Zelvo

// The look of a ZvPoster for one interaction: the card with its picture, title, badges, trailing
// view, progress and locked look, raised over its shadow while hovered or focused (unless motion
// is reduced), with its ring. At rest (and `settled`) its shadow may be drawn by a ZvShadowBatch
// around it, with its neighbours' shadows.
Item {
    id: root

    property string source
    property string title
    property alias badges: badgeRow.data
    property alias trailing: trailingHolder.data
    // 0 to 1, or undefined for none.
    property var progress
    property bool locked: false
    property real titleSize: 16
    property zvInteraction interaction
    // Whether what holds the look stands still at its own size (a press does not scale it).
    property bool settled: true

    readonly property real radius: ZvTheme.radius8
    readonly property zvPosterLook look: ZvMediaStyle.posterLook(interaction, ZvTheme.reduceMotion)
    readonly property bool showsProgress: progress !== undefined && progress !== null && !locked

    implicitWidth: 120
    implicitHeight: width * 3 / 2

    component Eased: NumberAnimation {
        duration: ZvTheme.durationMedium
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZvTheme.standardCurve
    }

    Item {
        id: card

        objectName: "posterCard"
        width: root.width
        height: root.height
        y: -root.look.lift
        scale: root.look.scale

        Behavior on y {
            Eased {}
        }
        Behavior on scale {
            Eased {}
        }

        ZvShadow {
            anchors.fill: parent
            radius: root.radius
            color: root.look.shadowColor
            offsetY: root.look.shadowOffsetY
            blur: root.look.shadowBlur
            spread: root.look.shadowSpread
            // The fill, the skeleton or an opaque picture always covers the card.
            opaqueShape: true
            // A hovered, focused, pressed or moving card draws its own.
            batched: root.settled && !root.interaction.hovered && !root.interaction.focused && !root.interaction.pressed && card.y === 0 && card.scale === 1
        }

        Rectangle {
            objectName: "posterRing"
            anchors.fill: parent
            anchors.margins: -root.look.ringWidth
            radius: root.radius + root.look.ringWidth
            visible: root.look.ringWidth > 0
            color: root.look.ringColor
        }

        Rectangle {
            objectName: "posterFill"
            anchors.fill: parent
            radius: root.radius
            visible: !image.opaque
            color: ZvTheme.fieldFill
        }

        ZvImage {
            id: image

            objectName: "posterImage"
            anchors.fill: parent
            source: root.source
            radius: root.radius
            blurred: root.locked
        }

        Rectangle {
            anchors.fill: parent
            radius: root.radius
            visible: root.locked
            color: Qt.alpha(ZvTheme.black, 0.5)
        }

        // The title on the art, made only for a poster that has one (most grids caption theirs).
        Loader {
            anchors.fill: parent
            active: root.title.length > 0
            visible: active

            // The dark gradient the title stands on, holding the title.
            sourceComponent: Rectangle {
                radius: root.radius
                gradient: Gradient {
                    GradientStop {
                        position: 0.45
                        color: "transparent"
                    }
                    GradientStop {
                        position: 1
                        color: Qt.alpha(ZvTheme.black, 0.82)
                    }
                }

                // The title's soft shadow: the same text in black at 60 %, 2 pixels lower.
                ZvContentText {
                    anchors.left: titleLabel.left
                    anchors.right: titleLabel.right
                    anchors.top: titleLabel.top
                    anchors.topMargin: ZvTheme.space1
                    text: titleLabel.text
                    style: titleLabel.style
                    color: Qt.alpha(ZvTheme.black, 0.6)
                    maxLines: 3
                    // A word too long for the poster ends in an ellipsis rather than breaking.
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }

                ZvContentText {
                    id: titleLabel

                    objectName: "posterTitle"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: ZvTheme.space5
                    text: ZvTheme.text.upperCaseOverlines ? ZvTheme.text.overlineText(root.title) : root.title
                    style: ZvMediaStyle.posterTitle(ZvTheme.text, root.titleSize)
                    maxLines: 3
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }
            }
        }

        Row {
            id: badgeRow

            objectName: "posterBadges"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: ZvTheme.space4
            spacing: ZvTheme.space2
        }

        Item {
            id: trailingHolder

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: ZvTheme.space4
            width: childrenRect.width
            height: childrenRect.height
        }

        // The progress bar and the lock are made only for the posters that show them.
        Loader {
            objectName: "posterProgress"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: ZvTheme.space3
            active: root.showsProgress
            visible: active

            sourceComponent: ZvProgressBar {
                value: root.showsProgress ? root.progress : 0
            }
        }

        Loader {
            objectName: "posterLock"
            anchors.centerIn: parent
            width: 40
            height: 40
            active: root.locked
            visible: active

            sourceComponent: Rectangle {
                radius: ZvTheme.radius8
                color: Qt.alpha(ZvTheme.black, 0.5)
                border.width: 1
                border.color: Qt.alpha(ZvTheme.warning, 0.4)

                ZvIcon {
                    objectName: "posterLockIcon"
                    anchors.centerIn: parent
                    icon: ZvIcons.lock
                    size: 20
                    color: ZvTheme.warning
                    semanticLabel: L10n.locked
                }
            }
        }
    }
}
