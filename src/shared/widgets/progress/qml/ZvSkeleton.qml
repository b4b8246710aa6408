import QtQuick
import Zelvo

// A placeholder block that shimmers while content loads: a band of light sweeping across it from
// left to right (in both directions of layout) once per 1,400 ms, in step with every other
// skeleton under the same ZvShimmerScope. Under reduce motion the block breathes between 60 % and
// 100 % opacity instead. Without a scope above it stands still. It listens to the scope's clock,
// and so keeps it running, only while visible. Size it by width and height, or by anchors.
Rectangle {
    id: root

    // The shimmer clock's value, 0 to 1.
    readonly property real phase: ZvShimmerScope.value
    readonly property var stops: ZvProgressMath.shimmerStops(phase)

    ZvShimmerScope.listening: visible
    color: ZvProgressMath.skeletonFill
    gradient: ZvTheme.reduceMotion ? undefined : band
    opacity: ZvTheme.reduceMotion ? ZvProgressMath.shimmerBreathingOpacity(phase) : 1

    Accessible.ignored: true

    // The band is the gradient's stops moving across the block, so that the block's rounded
    // corners clip it.
    Gradient {
        id: band

        orientation: Gradient.Horizontal

        GradientStop {
            position: root.stops[0].position
            color: root.stops[0].color
        }

        GradientStop {
            position: root.stops[1].position
            color: root.stops[1].color
        }

        GradientStop {
            position: root.stops[2].position
            color: root.stops[2].color
        }

        GradientStop {
            position: root.stops[3].position
            color: root.stops[3].color
        }

        GradientStop {
            position: root.stops[4].position
            color: root.stops[4].color
        }
    }
}
