import QtQuick
import Zelvo

// The repeating value of a loader: `value` runs from 0 to 1 once per `period`, again and again,
// while `active` is set (the loader binds it to its visibility, so a hidden loader costs no
// frames). With `parkedUnderReducedMotion`, reduce motion parks it at 0.5 and stops it; it repeats
// again once reduce motion is off.
QtObject {
    id: loop

    property int period: 1000
    property bool active: true
    property bool parkedUnderReducedMotion: false
    readonly property bool parked: parkedUnderReducedMotion && ZvTheme.reduceMotion
    readonly property real value: parked ? 0.5 : cycle
    // Where the animation stands; read `value`, which also knows about parking.
    property real cycle: 0

    readonly property NumberAnimation animation: NumberAnimation {
        target: loop
        property: "cycle"
        from: 0
        to: 1
        duration: loop.period
        loops: Animation.Infinite
        running: loop.active && !loop.parked
    }
}
