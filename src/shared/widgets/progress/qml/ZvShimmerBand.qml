import QtQuick
import Zelvo

// The skeletons' gradient at one `phase` of the shimmer clock (0 to 1): the block's fill with a
// band of light across it, from left to right. Every skeleton under a ZvShimmerScope shows the
// scope's one band, whose phase the scope's clock moves, so a tick of the clock updates one
// gradient however many skeletons show it.
Gradient {
    id: band

    property real phase: 0.5
    readonly property var colours: ZvProgressMath.shimmerStops(phase)

    orientation: Gradient.Horizontal

    GradientStop {
        position: band.colours[0].position
        color: band.colours[0].color
    }

    GradientStop {
        position: band.colours[1].position
        color: band.colours[1].color
    }

    GradientStop {
        position: band.colours[2].position
        color: band.colours[2].color
    }

    GradientStop {
        position: band.colours[3].position
        color: band.colours[3].color
    }

    GradientStop {
        position: band.colours[4].position
        color: band.colours[4].color
    }
}
