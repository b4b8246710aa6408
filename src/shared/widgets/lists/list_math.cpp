#include "shared/widgets/lists/list_math.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace zelvo::lists {
namespace {

// A cubic Bézier easing from (0, 0) to (1, 1) through two control points; y may leave 0..1, which
// is how a curve overshoots.
struct CubicCurve {
  double x1;
  double y1;
  double x2;
  double y2;

  static double coordinate(double t, double first, double second) {
    const double u = 1 - t;
    return 3 * u * u * t * first + 3 * u * t * t * second + t * t * t;
  }

  // The curve's y where its x is `progress`; x rises monotonically with t since both control
  // points' x lie in 0..1, so halving the interval finds t.
  double valueAt(double progress) const {
    double low = 0;
    double high = 1;
    for (int step = 0; step < 40; ++step) {
      const double middle = (low + high) / 2;
      if (coordinate(middle, x1, x2) < progress) {
        low = middle;
      } else {
        high = middle;
      }
    }
    return coordinate((low + high) / 2, y1, y2);
  }
};

constexpr CubicCurve kPopCurve{0.34, 1.56, 0.64, 1.0};

constexpr double kBeatStep = 0.14;
constexpr double kRingSpreadEnd = 0.7;
constexpr double kDashLength = 8;

// One step of the pop: from `from` to `to` over [start, end) of the animation.
struct PopStep {
  double start;
  double end;
  double from;
  double to;

  double valueAt(double value) const {
    return from + (to - from) * kPopCurve.valueAt((value - start) / (end - start));
  }
};

constexpr PopStep kPopSteps[] = {
    {0.0, 0.30, 1.0, 1.35},
    {0.30, 0.55, 1.35, 0.9},
    {0.55, 1.0, 0.9, 1.0},
};

}  // namespace

ListRowLayout layoutListRow(const ListRowParts& parts) {
  ListRowLayout layout;
  double start = kRowSidePadding;
  if (parts.start) {
    layout.startX = start;
    start += *parts.start + kRowSpacing;
  }
  double end = parts.width - kRowSidePadding;
  if (parts.chevron) {
    layout.chevronX = end - kRowChevronSize;
    end = layout.chevronX - kRowSpacing;
  }
  if (parts.trailing) {
    layout.trailingX = end - *parts.trailing;
    end = layout.trailingX - kRowSpacing;
  }
  if (parts.value) {
    double most = parts.width / 2;
    if (parts.title) {
      const double room = end - start;
      most = std::min(most, std::max(room - kRowSpacing - *parts.title, room / 3));
    }
    layout.valueWidth = std::clamp(*parts.value, 0.0, std::max(0.0, most));
    layout.valueX = end - layout.valueWidth;
    end = layout.valueX - kRowSpacing;
  }
  layout.titleX = start;
  layout.titleWidth = std::max(0.0, end - start);
  return layout;
}

double listRowHeight(double tallestPart) {
  return std::max(kRowMinHeight, tallestPart + 2 * kRowVerticalPadding);
}

DashedRing dashedRing(double side) {
  const double radius = std::max(0.0, side / 2 - 0.5);
  const int count = static_cast<int>(std::floor(2 * std::numbers::pi * radius / kDashLength));
  return {
      .radius = radius,
      .count = count,
      .sweep = count > 0 ? std::numbers::pi / count : 0,
  };
}

double beatScale(double loop) {
  if (loop < kBeatStep) {
    return 1 + 0.18 * loop / kBeatStep;
  }
  if (loop < 2 * kBeatStep) {
    return 1.18 - 0.18 * (loop - kBeatStep) / kBeatStep;
  }
  if (loop < 3 * kBeatStep) {
    return 1 + 0.12 * (loop - 2 * kBeatStep) / kBeatStep;
  }
  if (loop < 4 * kBeatStep) {
    return 1.12 - 0.12 * (loop - 3 * kBeatStep) / kBeatStep;
  }
  return 1;
}

double favoriteRingProgress(double value) {
  if (value <= 0 || value >= 1) {
    return 0;
  }
  return std::clamp(value / kRingSpreadEnd, 0.0, 1.0);
}

bool favoriteRingShown(double progress) {
  return progress > 0 && progress < 1;
}

double favoriteRingScale(double progress) {
  return 0.6 + 1.2 * progress;
}

double favoriteRingOpacity(double progress) {
  return 0.9 * (1 - progress);
}

double favoritePopScale(double value) {
  const double clamped = std::clamp(value, 0.0, 1.0);
  for (const PopStep& step : kPopSteps) {
    if (clamped < step.end) {
      return step.valueAt(clamped);
    }
  }
  return std::rbegin(kPopSteps)->valueAt(clamped);
}

double playGlowOpacity(double loop) {
  return 0.55 * std::abs(2 * loop - 1);
}

double playGlowSpread(double loop) {
  return (1 - std::abs(2 * loop - 1)) * kPlayGlowSpread;
}

}  // namespace zelvo::lists
