import QtQuick
import QtQuick.Templates as T
import Zelvo

// The page stack of every route: the scaled shared-axis transition along z over the fill
// colour, which shows only while pages move (at rest the canvas shows instead: a layer fewer for
// every frame to draw under the page); under reduce motion the incoming page only fades in through
// the standard curve. Every transition is its own, so the unstyled template serves: the styled
// controls stay unloaded until a screen shows one.
T.StackView {
    id: stack

    readonly property int duration: ZvTheme.pageTransitionDuration
    readonly property int fadeOutDuration: duration * ZvTheme.sharedAxisFadeFraction
    readonly property int fadeInDelay: fadeOutDuration
    readonly property bool reduced: ZvTheme.reduceMotion
    // A page made outside the stack and taken in by `adopt`, until it leaves.
    property Item adopted: null

    // Puts a page on top at once, without a transition.
    function pushAtOnce(page, properties) {
        push(page, properties, T.StackView.Immediate);
    }

    // Pops down to the page at `index`, without making the pages under it that were never shown.
    function popTo(index) {
        pop(get(index, T.StackView.DontLoad));
    }

    // Takes `page`, made and shown before the stack, as its top page; once it has left the stack
    // it is destroyed, as the pages the stack makes itself are.
    function adopt(page) {
        adopted = page;
        pushAtOnce(page, {});
    }

    function dropAdoptedOnceGone() {
        if (adopted === null || busy || find(page => page === adopted) !== null)
            return;
        // Out of the scene at once, as the stack's own pages leave it; deleted later.
        adopted.parent = null;
        adopted.destroy();
        adopted = null;
    }

    // Later, once the stack has let go of the page (it gives a page it did not make back to its
    // first parent as the page leaves).
    onBusyChanged: Qt.callLater(dropAdoptedOnceGone)
    onCurrentItemChanged: Qt.callLater(dropAdoptedOnceGone)

    background: Rectangle {
        visible: stack.busy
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
