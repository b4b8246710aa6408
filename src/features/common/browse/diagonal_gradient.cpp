/*
 * Paints a rounded box with a two-colour gradient between opposite corners. A setter that really
 * changes its value goes through changed(), which notifies QML and schedules a repaint; paint()
 * then reads the stored values.
 */
#include "features/common/browse/diagonal_gradient.h"

#include <QLinearGradient>
#include <QPainter>

namespace zelvo {

DiagonalGradient::DiagonalGradient(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
}

void DiagonalGradient::setFrom(const QColor& color) {
  if (color != from_) {
    from_ = color;
    changed();
  }
}

void DiagonalGradient::setTo(const QColor& color) {
  if (color != to_) {
    to_ = color;
    changed();
  }
}

void DiagonalGradient::setRadius(qreal radius) {
  if (radius != radius_) {
    radius_ = radius;
    changed();
  }
}

void DiagonalGradient::changed() {
  Q_EMIT appearanceChanged();
  update();
}

void DiagonalGradient::paint(QPainter* painter) {
  const QRectF box = boundingRect();
  // The line follows the item's current size: at 200 by 100 it runs from (0, 0) to (200, 100),
  // with the even mix at (100, 50).
  QLinearGradient gradient(box.topLeft(), box.bottomRight());
  gradient.setColorAt(0, from_);
  gradient.setColorAt(1, to_);
  painter->setRenderHint(QPainter::Antialiasing);
  // A painter's default pen would draw an outline around the fill.
  painter->setPen(Qt::NoPen);
  painter->setBrush(gradient);
  painter->drawRoundedRect(box, radius_, radius_);
}

}  // namespace zelvo
