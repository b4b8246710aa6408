#pragma once

#include <QColor>
#include <QString>
#include <array>

#include "shared/design/design_tokens.h"

namespace zelvo::progress {

// The pure maths behind the progress bar, the loaders and the skeletons. `loop` is a loader's
// repeating value and `clock` the shimmer clock's value, each running from 0 to 1 once per period.

// The share of a progress bar that is filled: `value` clamped to 0..1; a value that is not a
// number fills nothing.
double filledFraction(double value);
// What a progress bar announces: the filled fraction in whole percent, halves rounded away from
// zero, with Western digits in every language: "64%", "0%", "100%".
QString percentText(double value);

// How far a loader part has turned, in degrees clockwise, for a part that goes round `turns`
// times per loop.
double turnDegrees(double loop, int turns);

// The height of equaliser bar 0, 1 or 2 in a box `height` high: each bar rises and falls once per
// loop, 200 ms of its 900 ms behind the bar before it, between 35 % and the full height.
double equalizerBarHeight(double loop, int bar, double height);

// The live dot's ping: a copy of the dot growing from 0.6 to 1.8 times its size and fading out.
double pingScale(double loop);
double pingOpacity(double loop);

// The skeleton's base fill.
inline constexpr QRgb kSkeletonFill = tokens::skeletonFill;
// Where the skeleton's highlight band stands, in block widths from the block's left edge: it
// sweeps from one block width left of the block (-1) to one block width right of it (1).
double shimmerBandOffset(double clock);
// The skeleton's opacity under reduce motion: from 60 % at the ends of each period to 100 % in
// its middle.
double shimmerBreathingOpacity(double clock);

// One stop of the skeleton's horizontal gradient, with its position across the block (0 at the
// left edge, 1 at the right edge).
struct ShimmerStop {
  double position;
  QColor color;

  bool operator==(const ShimmerStop&) const = default;
};
// The block's gradient with the band at `bandOffset`: the base fill, lifted towards white by up to
// 15/255 in the band's middle and not at all at its edges. Every position lies in 0..1 (the part
// of the band outside the block is cut off), in order from left to right.
std::array<ShimmerStop, 5> shimmerStops(double bandOffset);

}  // namespace zelvo::progress
