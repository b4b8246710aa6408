#include "shared/widgets/snacks/snack_layout.h"

#include <QEasingCurve>
#include <QPointF>
#include <algorithm>
#include <cmath>

#include "shared/design/design_tokens.h"
#include "shared/design/easing_curve.h"

namespace zelvo {
namespace {

qreal standardCurve(qreal progress) {
  static const QEasingCurve curve =
      cubicBezierCurve(QPointF(tokens::standardCurve[0], tokens::standardCurve[1]),
                       QPointF(tokens::standardCurve[2], tokens::standardCurve[3]));
  return curve.valueForProgress(progress);
}

qreal clampedProgress(qreal progress) {
  return std::isnan(progress) ? 0 : std::clamp<qreal>(progress, 0, 1);
}

}  // namespace

qreal snackBottomOffset(qreal chromeBottom, qreal bottomSafePadding) {
  return (chromeBottom > 0 ? chromeBottom : bottomSafePadding) + kSnackBottomGap;
}

qreal snackCardWidth(qreal layerWidth) {
  return std::clamp<qreal>(layerWidth - 2 * kSnackEdgeMargin, 0, kSnackMaxWidth);
}

SnackMotion snackMotionAt(qreal progress, bool reduceMotion) {
  const qreal t = standardCurve(clampedProgress(progress));
  return {.opacity = t, .shift = reduceMotion ? 0 : (1 - t) * kSnackEnterShift};
}

std::chrono::milliseconds snackExitDuration(qreal progress) {
  const auto full = static_cast<qreal>(kSnackExitDuration.count());
  return std::chrono::milliseconds(std::lround(full * clampedProgress(progress)));
}

bool snackSwipeCompletes(qreal offset, qreal height, qreal velocity) {
  return offset > kSnackSwipeThreshold * height || velocity > kSnackFlingVelocity;
}

}  // namespace zelvo
