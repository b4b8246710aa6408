import QtQuick
import Zelvo

// The on-demand scrub bar, left to right in either language: the shown position, the track and
// the time left after it. Positions are in milliseconds; `preview` (-1 for none) is shown instead
// of the position while the screen runs a touch scrub.
//
// A horizontal drag over the track moves the thumb and a time bubble without seeking; releasing
// it seeks once, to the dragged point. A tap seeks to the tapped point. Hovering shows nothing.
// Assistive technology reads a "Seek" slider whose value is the shown position; its increase and
// decrease actions seek ten seconds on or back.
Item {
    id: root

    property real position: 0
    property real duration: 0
    property real buffered: 0
    property real preview: -1
    // What assistive technology reads as the slider's value.
    readonly property string value: scrub.positionText
    // The bar's state and values, as the chrome reads them.
    readonly property alias scrubModel: scrub

    signal seek(real position)
    signal scrubStarted
    signal scrubEnded

    implicitWidth: 320
    implicitHeight: 28
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Accessible.role: Accessible.Slider
    Accessible.name: L10n.seek
    Accessible.onIncreaseAction: scrub.increase()
    Accessible.onDecreaseAction: scrub.decrease()

    ScrubBarModel {
        id: scrub

        position: root.position
        duration: root.duration
        buffered: root.buffered
        preview: root.preview
        trackWidth: track.width
        onSeekRequested: at => root.seek(at)
        onScrubStarted: root.scrubStarted()
        onScrubEnded: root.scrubEnded()
    }

    component Bar: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        height: 4
        radius: ZvTheme.radius3
    }

    component TimeText: ZvLabel {
        anchors.verticalCenter: parent.verticalCenter
        readingDirection: Qt.LeftToRight
        Accessible.ignored: true
    }

    TimeText {
        id: shownTime

        objectName: "scrubPosition"
        style: ZvTheme.typographyEn.numeric.withSize(12).withColor(ZvTheme.textPrimary)
        text: scrub.positionText
    }

    TimeText {
        id: remainingTime

        objectName: "scrubRemaining"
        anchors.right: parent.right
        style: ZvTheme.typographyEn.numeric.withSize(12).withColor(ZvTheme.textSecondary)
        text: scrub.remainingText
    }

    Item {
        id: track

        objectName: "scrubTrack"
        anchors.left: shownTime.right
        anchors.leftMargin: ZvTheme.space7
        anchors.right: remainingTime.left
        anchors.rightMargin: ZvTheme.space7
        height: 28
        anchors.verticalCenter: parent.verticalCenter

        Bar {
            width: parent.width
            color: Qt.alpha(ZvTheme.white, 0.2)
        }

        Bar {
            objectName: "scrubBuffered"
            width: scrub.bufferedWidth
            color: Qt.alpha(ZvTheme.white, 0.38)
        }

        ZvShadow {
            anchors.fill: played
            visible: played.width > 0
            radius: played.radius
            color: Qt.alpha(ZvTheme.accent, 0.6)
            blur: 10
        }

        Bar {
            id: played

            objectName: "scrubPlayed"
            width: scrub.playedWidth
            color: ZvTheme.accent
        }

        Item {
            id: thumb

            objectName: "scrubThumb"
            anchors.verticalCenter: parent.verticalCenter
            x: scrub.thumbX
            width: 16
            height: width
            scale: scrub.dragging ? 1.25 : 1

            Behavior on scale {
                enabled: !ZvTheme.reduceMotion

                NumberAnimation {
                    duration: ZvTheme.durationFast
                }
            }

            ZvShadow {
                anchors.fill: parent
                radius: width / 2
                color: Qt.alpha(ZvTheme.accent, 0.35)
                spread: 5
            }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: ZvTheme.white
            }
        }

        Rectangle {
            objectName: "scrubBubble"
            visible: scrub.bubbleShown
            x: scrub.bubbleX
            y: track.height - 30 - height
            width: 80
            height: bubbleText.height + 8
            radius: ZvTheme.radius5
            color: Qt.alpha(ZvTheme.black, 0.6)
            border.width: 1.5
            border.color: ZvTheme.textPrimary

            ZvLabel {
                id: bubbleText

                anchors.centerIn: parent
                style: ZvTheme.typographyEn.numeric.withSize(12.5).withWeight(700).withColor(ZvTheme.textPrimary)
                readingDirection: Qt.LeftToRight
                text: scrub.positionText
                Accessible.ignored: true
            }
        }

        MouseArea {
            id: pointer

            property real pressX: 0
            property real pressY: 0
            property bool moved: false

            objectName: "scrubPointer"
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => {
                pressX = mouse.x;
                pressY = mouse.y;
                moved = false;
            }
            onPositionChanged: mouse => {
                if (scrub.dragging) {
                    scrub.dragTo(mouse.x);
                    return;
                }
                const slop = Qt.styleHints.startDragDistance;
                moved = moved || Math.abs(mouse.y - pressY) >= slop;
                if (Math.abs(mouse.x - pressX) >= slop) {
                    moved = true;
                    scrub.beginDrag(mouse.x);
                }
            }
            onReleased: mouse => {
                if (scrub.dragging)
                    scrub.endDrag();
                else if (!moved)
                    scrub.tapAt(mouse.x);
            }
            onCanceled: scrub.cancelDrag()
        }
    }
}
