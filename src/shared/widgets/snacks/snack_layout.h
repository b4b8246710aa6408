#pragma once

#include <QtGlobal>
#include <chrono>

namespace zelvo {

// Where a snack sits and how it moves.
//
// Placement: 14 from the left and right edges of its layer, at most 560 wide, centred; its bottom
// edge `snackBottomOffset` above the layer's. Motion: a progress p runs from 0 (hidden) to 1
// (shown) in 240 ms and back in 140 ms, both linear in time; the look eases it with the standard
// curve into t and shows opacity t, shifted down by (1 − t) × 14 (not under reduce motion).

inline constexpr qreal kSnackEdgeMargin = 14;
inline constexpr qreal kSnackMaxWidth = 560;
inline constexpr qreal kSnackBottomGap = 12;
inline constexpr qreal kSnackEnterShift = 14;
inline constexpr std::chrono::milliseconds kSnackEnterDuration{240};
inline constexpr std::chrono::milliseconds kSnackExitDuration{140};

// A swipe down completes past this share of the card's height, or when released faster than
// kSnackFlingVelocity (pixels per second) downwards.
inline constexpr qreal kSnackSwipeThreshold = 0.4;
inline constexpr qreal kSnackFlingVelocity = 700;

// How far above the bottom edge a snack shown now sits: above the app's bottom chrome when it
// covers any of the edge, else above the window's own bottom safe padding (0 on the desktop).
qreal snackBottomOffset(qreal chromeBottom, qreal bottomSafePadding);

// The card's width in a layer `layerWidth` wide; never negative.
qreal snackCardWidth(qreal layerWidth);

struct SnackMotion {
  qreal opacity;
  // Downwards, in pixels.
  qreal shift;

  bool operator==(const SnackMotion&) const = default;
};

SnackMotion snackMotionAt(qreal progress, bool reduceMotion);

// How long the exit runs from `progress`: the full 140 ms from a snack fully shown, less from one
// still entering.
std::chrono::milliseconds snackExitDuration(qreal progress);

// Whether a downward swipe released `offset` pixels down at `velocity` (pixels per second,
// positive downwards) on a card `height` high sends the snack away.
bool snackSwipeCompletes(qreal offset, qreal height, qreal velocity);

}  // namespace zelvo
