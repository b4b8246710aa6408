#include "features/splash/splash_backdrop.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>
#include <QSizeF>
#include <algorithm>

namespace zelvo {
namespace {

// The gradient's centre is 0.08 of the half height above the middle, and its radius the shorter
// side of the screen.
constexpr double kGradientRise = 0.08;
constexpr double kOrbitTilt = -18;
// Holds both orbits once tilted (the outer one spans about 593 × 277).
constexpr QSizeF kOrbitsBox(640, 300);
// The background's texture has a pixel for every four by four of the screen.
constexpr int kBackdropReduction = 4;

struct Orbit {
  QSizeF size;
  QColor color;
};

void paintOrbit(QPainter& painter, QPointF centre, const Orbit& orbit) {
  painter.save();
  painter.translate(centre);
  painter.rotate(kOrbitTilt);
  painter.setPen(QPen(orbit.color, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(0, 0), orbit.size.width() / 2, orbit.size.height() / 2);
  painter.restore();
}

}  // namespace

SplashBackdrop::SplashBackdrop(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setOpaquePainting(true);
  setSmooth(true);
}

void SplashBackdrop::paint(QPainter* painter) {
  const QSizeF size(width(), height());
  const QPointF gradientCentre(size.width() / 2, size.height() / 2 * (1 - kGradientRise));
  QRadialGradient background(gradientCentre, std::min(size.width(), size.height()));
  background.setColorAt(0, QColor(0x1A, 0x0E, 0x0A));
  background.setColorAt(0.55, QColor(0x08, 0x08, 0x0B));
  background.setColorAt(1, QColor(0x05, 0x05, 0x07));
  painter->fillRect(QRectF(QPointF(0, 0), size), background);
}

void SplashBackdrop::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) {
    const QSize reduced = (newGeometry.size() / kBackdropReduction).toSize();
    setTextureSize(reduced.expandedTo(QSize(1, 1)));
    update();
  }
}

SplashOrbits::SplashOrbits(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  setImplicitSize(kOrbitsBox.width(), kOrbitsBox.height());
}

void SplashOrbits::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::Antialiasing);
  const QPointF centre(width() / 2, height() / 2);
  paintOrbit(*painter, centre, {QSizeF(620, 210), QColor(0xFF, 0xFF, 0xFF, 15)});
  paintOrbit(*painter, centre, {QSizeF(470, 150), QColor(0xFF, 0x7A, 0x3D, 36)});
}

}  // namespace zelvo
