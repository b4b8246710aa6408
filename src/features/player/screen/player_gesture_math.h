#pragma once

#include <chrono>
#include <optional>

#include "features/player/screen/player_screen_kinds.h"

namespace zelvo {

// The arithmetic of the player's pointer and touch input, apart from any state.

// Where a double tap landed across the width: the left third seeks back, the right third seeks
// forward, the middle (both borders included) toggles playback.
enum class TapZone { Back, Middle, Forward };
TapZone tapZoneOf(double x, double width);

// How far a finger must move from where the gesture began before it drags anything.
inline constexpr double kDragThreshold = 14.0;

// What a one-finger move of (dx, dy) from the gesture's start drags: none while it is shorter
// than the threshold, or while it is horizontal and no scrub is allowed (a live item, or no known
// duration), so that a later move can still decide; Volume when vertical or exactly diagonal.
std::optional<PlayerDrag> dragFor(double dx, double dy, bool scrubAllowed);

// The volume level of a vertical drag: three quarters of the screen height span the whole range,
// dragging up raises it; 0 to 1.
double volumeDragLevel(double levelStart, double dy, double height);

// The longest span a full-width swipe covers.
inline constexpr std::chrono::milliseconds kScrubSpan{300'000};

// The position a horizontal drag of dx over a screen `width` wide points at, from `start`: the
// swipe covers the duration but at most five minutes, rounded to whole milliseconds with halves
// away from zero, and the result stays within 0..duration.
std::chrono::milliseconds scrubTargetOf(std::chrono::milliseconds start, double dx, double width,
                                        std::chrono::milliseconds duration);

// The aspect mode a pinch ending at `scale` chooses: zoom above 1.08, fit below 0.92, none in
// between.
std::optional<AspectMode> pinchAspect(double scale);

// One wheel step of the volume, from `base` (0 to 1): Qt's vertical delta is positive when
// scrolling up, which raises the level by 0.05; none for a delta of zero.
std::optional<double> wheelLevel(double base, double deltaY);

// The seek badge: the direction and the seconds it shows.
struct SeekBadge {
  bool forward = false;
  int seconds = 0;

  friend bool operator==(const SeekBadge&, const SeekBadge&) = default;
};

// The seconds of one seek step.
inline constexpr int kSeekStepSeconds = 10;

// The badge after one more seek step: the step adds to a badge still showing the same way, and
// starts afresh otherwise.
SeekBadge seekBadgeAfter(const std::optional<SeekBadge>& previous, bool forward);

}  // namespace zelvo
