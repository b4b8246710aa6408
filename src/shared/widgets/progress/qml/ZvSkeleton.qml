import QtQuick
import Zelvo

// A placeholder block that shimmers while content loads: a band of light sweeping across it from
// left to right (in both directions of layout) once per 1,400 ms, in step with every other
// skeleton under the same ZvShimmerScope, whose one gradient (ZvShimmerBand) they all show. Under
// reduce motion the block breathes between 60 % and 100 % opacity instead. Without a scope above
// it stands still. It listens to the scope's clock, and so keeps it running, only while visible.
// Size it by width and height, or by anchors.
Rectangle {
    id: root

    // The shimmer clock's value, 0 to 1.
    readonly property real phase: ZvShimmerScope.value

    ZvShimmerScope.listening: visible
    color: ZvProgressMath.skeletonFill
    // The band is a gradient across the block, so that the block's rounded corners clip it.
    gradient: ZvTheme.reduceMotion ? undefined : (ZvShimmerScope.clock ? ZvShimmerScope.clock.band : still)
    opacity: ZvTheme.reduceMotion ? ZvProgressMath.shimmerBreathingOpacity(phase) : 1

    Accessible.ignored: true

    // The still frame of a skeleton under no scope.
    ZvShimmerBand {
        id: still
    }
}
