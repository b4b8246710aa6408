import QtQuick
import QtQuick.Templates as T
import Zelvo

// The page stack of every route: the scaled shared-axis transition along z over the fill
// colour; under reduce motion the incoming page only fades in through the standard curve. Every
// transition is its own, so the unstyled template serves: the styled controls stay unloaded until a
// screen shows one.
T.StackView {
    id: stack

    readonly property int duration: ZvTheme.pageTransitionDuration
    readonly property int fadeOutDuration: duration * ZvTheme.sharedAxisFadeFraction
    readonly property int fadeInDelay: fadeOutDuration
    readonly property bool reduced: ZvTheme.reduceMotion

    background: Rectangle {
        color: ZvTheme.pageTransitionFill
    }

    component ScaleTo: NumberAnimation {
        property: "scale"
        duration: stack.duration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZvTheme.sharedAxisCurve
    }
    component FadeIn: SequentialAnimation {
        PauseAnimation {
            duration: stack.fadeInDelay
        }
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: stack.duration - stack.fadeInDelay
            easing.type: Easing.BezierSpline
            easing.bezierCurve: ZvTheme.sharedAxisFadeInCurve
        }
    }
    component FadeOut: NumberAnimation {
        property: "opacity"
        from: 1
        to: 0
        duration: stack.fadeOutDuration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZvTheme.sharedAxisFadeOutCurve
    }
    component ReducedFade: NumberAnimation {
        property: "opacity"
        duration: stack.duration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZvTheme.standardCurve
    }
    component Hold: NumberAnimation {
        property: "opacity"
        from: 1
        to: 1
        duration: stack.duration
    }
    component Unscaled: PropertyAction {
        property: "scale"
        value: 1
    }

    // Forward: the new page grows in from small, the old one grows away.
    readonly property Transition forwardEnter: Transition {
        ParallelAnimation {
            ScaleTo {
                from: ZvTheme.sharedAxisScaleSmall
                to: 1
            }
            FadeIn {}
        }
    }
    readonly property Transition forwardExit: Transition {
        ParallelAnimation {
            ScaleTo {
                from: 1
                to: ZvTheme.sharedAxisScaleLarge
            }
            FadeOut {}
        }
    }
    // Back: the previous page shrinks in from large, the top one shrinks away.
    readonly property Transition backEnter: Transition {
        ParallelAnimation {
            ScaleTo {
                from: ZvTheme.sharedAxisScaleLarge
                to: 1
            }
            FadeIn {}
        }
    }
    readonly property Transition backExit: Transition {
        ParallelAnimation {
            ScaleTo {
                from: 1
                to: ZvTheme.sharedAxisScaleSmall
            }
            FadeOut {}
        }
    }
    // A page left scaled by an earlier transition is set back to its own size first.
    readonly property Transition reducedEnter: Transition {
        Unscaled {}
        ReducedFade {
            from: 0
            to: 1
        }
    }
    readonly property Transition reducedExit: Transition {
        Unscaled {}
        ReducedFade {
            from: 1
            to: 0
        }
    }
    readonly property Transition reducedHold: Transition {
        Unscaled {}
        Hold {}
    }

    pushEnter: reduced ? reducedEnter : forwardEnter
    pushExit: reduced ? reducedHold : forwardExit
    replaceEnter: reduced ? reducedEnter : forwardEnter
    replaceExit: reduced ? reducedHold : forwardExit
    popEnter: reduced ? reducedHold : backEnter
    popExit: reduced ? reducedExit : backExit
}
