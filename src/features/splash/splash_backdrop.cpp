/*
 * Paints the splash's two tilted ellipses around the item's centre, at fixed sizes that do not
 * scale with the item.
 */
#include "features/splash/splash_backdrop.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QSizeF>

#include "shared/design/design_tokens.h"

namespace zelvo {
namespace {

// In degrees; negative turns counter-clockwise on screen, so the right end rises.
constexpr double kOrbitTilt = -18;
// Holds both orbits once tilted (the outer one spans about 593 × 277).
constexpr QSizeF kOrbitsBox(640, 300);

struct Orbit {
  QSizeF size;
  QColor color;
};

void paintOrbit(QPainter& painter, QPointF centre, const Orbit& orbit) {
  painter.save();
  // Moving the origin before rotating makes the orbit turn about its own centre, not the item's
  // corner.
  painter.translate(centre);
  painter.rotate(kOrbitTilt);
  painter.setPen(QPen(orbit.color, 1));
  painter.setBrush(Qt::NoBrush);
  // drawEllipse takes radii, so the 620 × 210 orbit is drawn with 310 and 105.
  painter.drawEllipse(QPointF(0, 0), orbit.size.width() / 2, orbit.size.height() / 2);
  painter.restore();
}

}  // namespace

SplashOrbits::SplashOrbits(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  setImplicitSize(kOrbitsBox.width(), kOrbitsBox.height());
}

void SplashOrbits::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::Antialiasing);
  const QPointF centre(width() / 2, height() / 2);
  paintOrbit(*painter, centre, {QSizeF(620, 210), QColor::fromRgba(tokens::splashOrbitOuter)});
  paintOrbit(*painter, centre, {QSizeF(470, 150), QColor::fromRgba(tokens::splashOrbitInner)});
}

}  // namespace zelvo
