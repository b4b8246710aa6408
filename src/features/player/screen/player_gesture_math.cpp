/*
 * Turns pointer distances, pinch scales and wheel deltas into tap zones, volume levels, seek
 * positions and badges. The functions keep no state, so the caller passes in the starting values.
 */
#include "features/player/screen/player_gesture_math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zelvo {

using std::chrono::milliseconds;

TapZone tapZoneOf(double x, double width) {
  // Without a width the tap counts as the middle. At 900 wide, x = 299 is Back, 300 to 600 is
  // Middle and 601 is Forward.
  const double fraction = width > 0 ? x / width : 0.5;
  if (fraction < 1.0 / 3.0) {
    return TapZone::Back;
  }
  return fraction > 2.0 / 3.0 ? TapZone::Forward : TapZone::Middle;
}

std::optional<PlayerDrag> dragFor(double dx, double dy, bool scrubAllowed) {
  if (std::hypot(dx, dy) < kDragThreshold) {
    return std::nullopt;
  }
  if (std::abs(dx) > std::abs(dy)) {
    return scrubAllowed ? std::optional(PlayerDrag::Scrub) : std::nullopt;
  }
  return PlayerDrag::Volume;
}

double volumeDragLevel(double levelStart, double dy, double height) {
  // At a height of 800 the range is 600, so dy = -150 takes a level of 0.5 to 0.75.
  const double range = 0.75 * height;
  const double level = range > 0 ? levelStart - dy / range : levelStart;
  return std::clamp(level, 0.0, 1.0);
}

milliseconds scrubTargetOf(milliseconds start, double dx, double width, milliseconds duration) {
  // On a screen 1000 wide, dx = 200 moves 60 s in a two-hour movie but 24 s in a two-minute clip.
  const milliseconds span = std::min(duration, kScrubSpan);
  const double moved = width > 0 ? dx / width * double(span.count()) : 0.0;
  const std::int64_t target = start.count() + std::int64_t(std::round(moved));
  // std::clamp needs ordered bounds, so a negative duration counts as 0.
  return milliseconds(
      std::clamp<std::int64_t>(target, 0, std::max<std::int64_t>(duration.count(), 0)));
}

std::optional<AspectMode> pinchAspect(double scale) {
  if (scale > 1.08) {
    return AspectMode::Zoom;
  }
  if (scale < 0.92) {
    return AspectMode::Fit;
  }
  return std::nullopt;
}

std::optional<double> wheelLevel(double base, double deltaY) {
  if (deltaY == 0) {
    return std::nullopt;
  }
  // Only the sign of the delta counts: 15 and 120 both add 0.05.
  const double step = deltaY > 0 ? 0.05 : -0.05;
  return std::clamp(base + step, 0.0, 1.0);
}

SeekBadge seekBadgeAfter(const std::optional<SeekBadge>& previous, bool forward) {
  const bool adds = previous && previous->forward == forward;
  return {.forward = forward, .seconds = (adds ? previous->seconds : 0) + kSeekStepSeconds};
}

}  // namespace zelvo
