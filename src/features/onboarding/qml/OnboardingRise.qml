import QtQuick
import Zelvo

// An illustration piece's entrance: after `delay` it fades in over 700 ms on the standard curve
// while rising 14 into place; under reduce motion it only fades. It starts when the piece is made,
// so the delays stagger the pieces of a page; a piece removed first does nothing more.
Item {
    id: rise

    property int delay: 0
    property real progress: 0

    opacity: progress
    transform: Translate {
        y: ZvTheme.reduceMotion ? 0 : (1 - rise.progress) * 14
    }

    Component.onCompleted: entrance.start()

    SequentialAnimation {
        id: entrance

        PauseAnimation {
            duration: rise.delay
        }
        NumberAnimation {
            target: rise
            property: "progress"
            from: 0
            to: 1
            duration: ZvTheme.onboardingRiseDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: ZvTheme.standardCurve
        }
    }
}
