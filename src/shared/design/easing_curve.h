#pragma once

#include <QEasingCurve>
#include <QPointF>

namespace zelvo {

// The cubic Bezier easing curve from (0, 0) to (1, 1) with control points `first` and `second`,
// as Qt Quick's `easing.bezierCurve` and the design tokens give them.
inline QEasingCurve cubicBezierCurve(QPointF first, QPointF second) {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(first, second, QPointF(1, 1));
  return curve;
}

}  // namespace zelvo
