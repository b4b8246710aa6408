/*
 * Derives the logo's measures from its side length alone, mostly in units of a 36th of it, so the
 * mark scales as a whole.
 */
#include "shared/widgets/badges/logo_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvo {

qreal logoRingWidth(qreal size) {
  if (size > 40) {
    return 0.0445 * size;
  }
  // Size 24 gives 1.67, raised to 2; size 40 gives 2.78, lowered to 2.5.
  return std::clamp(2.5 * size / 36, 2.0, 2.5);
}

LogoGeometry logoGeometry(qreal size) {
  const qreal unit = size / 36;
  const qreal ringWidth = logoRingWidth(size);
  const qreal centre = size / 2;
  // The triangle reaches 3.3 units left of the centre and 7.7 right, which puts its centroid only
  // about 0.37 units off centre.
  const qreal left = centre - 3.3 * unit;
  const qreal restingRadius = 4.5 * unit;
  return {
      .size = size,
      .unit = unit,
      .ringWidth = ringWidth,
      .ringRadius = size / 2 - ringWidth / 2,
      .triangle = QPolygonF({QPointF(left, centre - 7 * unit), QPointF(left + 11 * unit, centre),
                             QPointF(left, centre + 7 * unit)}),
      .orbitingDotRadius = 0.0715 * size,
      .restingDotRadius = restingRadius,
      .restingDotCentre = QPointF(size + unit - restingRadius, restingRadius + unit),
      .orbitRadius = size / 2 + 12 * size / 92,
      .dotGlowGrowth = 2 * unit,
      .dotGlowSigma = 6 * unit,
  };
}

QPointF LogoGeometry::orbitingDotCentre(qreal phase) const {
  // y grows downwards, so a growing angle turns clockwise; the quarter turn taken off makes phase
  // 0 point up and 0.25 right.
  const qreal angle = 2 * std::numbers::pi * phase - std::numbers::pi / 2;
  return centre() + QPointF(orbitRadius * std::cos(angle), orbitRadius * std::sin(angle));
}

}  // namespace zelvo
