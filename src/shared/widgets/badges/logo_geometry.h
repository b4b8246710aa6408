#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QtGlobal>

namespace zelvo {

// Where the parts of the logo mark lie in its square of side `size` (origin at the top left):
// a ring, a play triangle pointing right in both directions, and a dot that either orbits the
// ring outside the square or rests at its top right.
struct LogoGeometry {
  qreal size;
  qreal unit;  // size / 36, the grid the mark is drawn on
  qreal ringWidth;
  qreal ringRadius;  // of the stroke's middle line
  QPolygonF triangle;
  qreal orbitingDotRadius;
  qreal restingDotRadius;
  QPointF restingDotCentre;
  qreal orbitRadius;  // from the centre to the orbiting dot's centre
  // The dot's glow: a disc `dotGlowGrowth` wider than the dot, blurred with `dotGlowSigma`.
  qreal dotGlowGrowth;
  qreal dotGlowSigma;

  QPointF centre() const { return {size / 2, size / 2}; }
  // The orbiting dot's centre at phase 0 to 1 of one orbit: straight up at 0, then clockwise.
  QPointF orbitingDotCentre(qreal phase) const;
};

LogoGeometry logoGeometry(qreal size);

// The ring's stroke width: 4.45 % of the size above 40, else 2.5 units held within 2 to 2.5.
qreal logoRingWidth(qreal size);

// The glows of the mark: a disc behind it and a blurred copy of the triangle.
inline constexpr qreal kLogoHaloSigma = 20;
inline constexpr qreal kLogoTriangleGlowSigma = 7;

// The orbit of a mark on screen: one turn per six seconds unless given.
inline constexpr int kLogoDefaultPeriodMs = 6000;

}  // namespace zelvo
