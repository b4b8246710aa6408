/*
 * Makes the zelvo::progress functions callable from QML and holds no state. Results pass through
 * unchanged except in shimmerStops, which chains the band offset and the stops and repacks them as
 * a list of maps.
 */
#include "shared/widgets/progress/zv_progress_math.h"

#include <QVariantMap>

#include "shared/widgets/progress/progress_math.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

QColor ZvProgressMath::skeletonFill() const {
  return QColor::fromRgb(progress::kSkeletonFill);
}

double ZvProgressMath::filledFraction(double value) const {
  // The qualified name matters: a bare filledFraction would find this member and call itself.
  return progress::filledFraction(value);
}

QString ZvProgressMath::percentText(double value) const {
  return progress::percentText(value);
}

double ZvProgressMath::turnDegrees(double loop, int turns) const {
  return progress::turnDegrees(loop, turns);
}

double ZvProgressMath::equalizerBarHeight(double loop, int bar, double height) const {
  return progress::equalizerBarHeight(loop, bar, height);
}

double ZvProgressMath::pingScale(double loop) const {
  return progress::pingScale(loop);
}

double ZvProgressMath::pingOpacity(double loop) const {
  return progress::pingOpacity(loop);
}

double ZvProgressMath::shimmerBreathingOpacity(double clock) const {
  return progress::shimmerBreathingOpacity(clock);
}

QVariantList ZvProgressMath::shimmerStops(double clock) const {
  QVariantList stops;
  // Clock 0 gives offset -1, a band that ends at the left edge, so the stops all have the base
  // fill.
  for (const progress::ShimmerStop& stop :
       progress::shimmerStops(progress::shimmerBandOffset(clock))) {
    // QML reads these keys by name, so renaming one breaks the views.
    stops.append(QVariantMap{{u"position"_s, stop.position}, {u"color"_s, stop.color}});
  }
  return stops;
}

}  // namespace zelvo
