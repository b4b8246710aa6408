#include "runner/window_geometry.h"

#include <algorithm>

namespace zelvo::runner {
namespace {

constexpr double kShareOfWorkArea = 0.9;
constexpr double kMaxWidth = 1280;
constexpr double kMaxHeight = 800;

}  // namespace

QRect firstWindowGeometry(const QRect& workArea) {
  const double areaWidth = workArea.width();
  const double areaHeight = workArea.height();
  const int width = static_cast<int>(std::min(areaWidth * kShareOfWorkArea, kMaxWidth));
  const int height = static_cast<int>(std::min(areaHeight * kShareOfWorkArea, kMaxHeight));
  const int x = static_cast<int>((areaWidth - width) * 0.5 + workArea.left());
  const int y = static_cast<int>((areaHeight - height) * 0.5 + workArea.top());
  return {x, y, width, height};
}

}  // namespace zelvo::runner
