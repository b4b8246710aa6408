import QtQuick
import Zelvo

// The product's mark: a light ring around the accent play triangle, and an accent dot that rests
// at the top right or, with `animate`, orbits the ring once per `period` just outside the square.
// The parts are pictures drawn once; the orbit only moves the dot, while the mark is shown and
// motion is not reduced (then the dot rests). `glow` adds the soft accent halo. Decorative: silent
// to assistive technology.
Item {
    id: root

    property real size: 36
    property bool animate: false
    property int period: ZvBrand.defaultPeriod
    property bool glow: false
    // Whether the dot orbits: asked to, and motion is not reduced.
    readonly property bool orbiting: animate && !ZvTheme.reduceMotion
    // The orbit's phase, 0 to 1 from straight up, clockwise.
    readonly property alias phase: orbit.phase

    implicitWidth: size
    implicitHeight: size

    Accessible.ignored: true

    ZvLogoLayer {
        objectName: "logoBody"
        part: ZvLogoLayer.Body
        markSize: root.size
        glow: root.glow
        x: -anchor.x
        y: -anchor.y
        width: implicitWidth
        height: implicitHeight
    }

    ZvLogoLayer {
        id: dot

        readonly property point centre: root.orbiting ? ZvBrand.orbitingDotCentre(root.size, orbit.phase) : ZvBrand.restingDotCentre(root.size)

        objectName: "logoDot"
        part: root.orbiting ? ZvLogoLayer.OrbitingDot : ZvLogoLayer.RestingDot
        markSize: root.size
        x: centre.x - anchor.x
        y: centre.y - anchor.y
        width: implicitWidth
        height: implicitHeight
    }

    QtObject {
        id: orbit

        property real phase: 0

        readonly property NumberAnimation animation: NumberAnimation {
            objectName: "orbit"
            target: orbit
            property: "phase"
            from: 0
            to: 1
            duration: root.period
            loops: Animation.Infinite
            running: root.orbiting && root.visible
        }
    }
}
