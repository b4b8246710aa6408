/*
 * Turns a progress value or the phase of a clock into the numbers and colours to draw, with no
 * state but two easing curves built on first use. The bar functions clamp their input, while the
 * loader and shimmer functions compute straight from the phase. For a skeleton, shimmerBandOffset
 * places the band and shimmerStops turns that place into gradient stops coloured by liftedFill.
 */
#include "shared/widgets/progress/progress_math.h"

#include <QEasingCurve>
#include <QPointF>
#include <algorithm>
#include <cmath>

#include "shared/design/easing_curve.h"
#include "shared/format/fmt.h"

namespace zelvo::progress {
namespace {

double ease(double t) {
  static const QEasingCurve curve = cubicBezierCurve(QPointF(0.25, 0.1), QPointF(0.25, 1.0));
  return curve.valueForProgress(t);
}

double easeInOut(double t) {
  static const QEasingCurve curve = cubicBezierCurve(QPointF(0.42, 0.0), QPointF(0.58, 1.0));
  return curve.valueForProgress(t);
}

// The remainder of `value` by 1, in 0..1 for negative values too.
double wrap(double value) {
  return value - std::floor(value);
}

constexpr double kBandPeakAlpha = 15.0 / 255.0;
constexpr int kEqualizerPeriodMs = 900;
constexpr int kEqualizerBarDelayMs = 200;

QColor liftedFill(double alpha) {
  const QColor base = QColor::fromRgb(kSkeletonFill);
  const auto lift = [alpha](int channel) {
    return static_cast<int>(std::lround(channel + (255 - channel) * alpha));
  };
  return QColor(lift(base.red()), lift(base.green()), lift(base.blue()));
}

}  // namespace

double filledFraction(double value) {
  // Clamping compares with < and passes NaN through, so NaN is tested first.
  return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

QString percentText(double value) {
  return Fmt::count(std::lround(filledFraction(value) * 100)) + QLatin1Char('%');
}

double turnDegrees(double loop, int turns) {
  // Whole turns drop out: loop 0.75 with 2 turns gives 1.5, wrapped to 0.5, so 180 degrees.
  return wrap(loop * turns) * 360.0;
}

double equalizerBarHeight(double loop, int bar, double height) {
  const double delay = static_cast<double>(bar * kEqualizerBarDelayMs) / kEqualizerPeriodMs;
  // At loop 0.1, bar 1 (delay 0.222) is at -0.122, which wraps to 0.878, the tail of its previous
  // cycle. Each bar is lowest at its delay and peaks half a loop later.
  const double distanceFromPeak = std::abs(wrap(loop - delay) * 2 - 1);
  return height * (0.35 + 0.65 * easeInOut(1 - distanceFromPeak));
}

double pingScale(double loop) {
  return 0.6 + 1.2 * loop;
}

double pingOpacity(double loop) {
  return 0.9 * (1 - loop);
}

double shimmerBandOffset(double clock) {
  return ease(clock) * 2 - 1;
}

double shimmerBreathingOpacity(double clock) {
  return 0.6 + 0.4 * (1 - std::abs(2 * clock - 1));
}

std::array<ShimmerStop, 5> shimmerStops(double bandOffset) {
  const double peak = bandOffset + 0.5;
  const auto stopAt = [peak](double position) {
    const double inBlock = std::clamp(position, 0.0, 1.0);
    // Strength is taken at the clamped position, so a cut-off band keeps the colour it has at the
    // block's edge: offset -0.5 puts stops at 0, 0, 0, 0.5 and 1 with strengths 1, 1, 1, 0 and 0.
    const double strength = std::max(0.0, 1 - std::abs(inBlock - peak) * 2);
    return ShimmerStop{.position = inBlock, .color = liftedFill(kBandPeakAlpha * strength)};
  };
  return {stopAt(0), stopAt(bandOffset), stopAt(peak), stopAt(bandOffset + 1), stopAt(1)};
}

}  // namespace zelvo::progress
