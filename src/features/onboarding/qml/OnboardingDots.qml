import QtQuick
import Zelvo

// Where the walk through is: one bar a page, the current one long and in the accent colour.
Row {
    id: dots

    property int current: 0
    property int count: 3

    spacing: ZvTheme.space3
    Accessible.ignored: true

    Repeater {
        model: dots.count

        Rectangle {
            required property int index

            objectName: "onboardingDot" + index
            width: index === dots.current ? 26 : 6
            height: 6
            radius: ZvTheme.radius4
            color: index === dots.current ? ZvTheme.accent : Qt.alpha(ZvTheme.white, 0.22)

            Behavior on width {
                NumberAnimation {
                    duration: ZvTheme.durationMedium
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: ZvTheme.standardCurve
                }
            }
            Behavior on color {
                ColorAnimation {
                    duration: ZvTheme.durationMedium
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: ZvTheme.standardCurve
                }
            }
        }
    }
}
