/*
 * Works in logical pixels throughout: edges are divided by the scale before the share, the caps
 * and the centring apply.
 */
#include "runner/window_geometry.h"

#include <algorithm>

namespace zelvo::runner {
namespace {

constexpr double kShareOfWorkArea = 0.9;
constexpr double kMaxWidth = 1280;
constexpr double kMaxHeight = 800;

}  // namespace

WindowGeometry firstWindowGeometry(const PhysicalArea& workArea, double scale) {
  const double areaWidth = (workArea.right - workArea.left) / scale;
  const double areaHeight = (workArea.bottom - workArea.top) / scale;
  const int width = static_cast<int>(std::min(areaWidth * kShareOfWorkArea, kMaxWidth));
  const int height = static_cast<int>(std::min(areaHeight * kShareOfWorkArea, kMaxHeight));
  // A work area from (3840, 0) to (7680, 2080) at scale 2 is 1920 × 1040 logical, so the window is
  // 1280 × 800 at (320 + 1920, 120).
  return {.x = static_cast<int>((areaWidth - width) * 0.5 + workArea.left / scale),
          .y = static_cast<int>((areaHeight - height) * 0.5 + workArea.top / scale),
          .width = width,
          .height = height};
}

}  // namespace zelvo::runner
