/*
 * Paints an account's square: a rounded gradient fill and, when decorated, a ring and a dot
 * clipped to it. A change of its colours, radius or decoration schedules a repaint.
 */
#include "features/common/account/account_paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace zelvo {
namespace {

// The point of an alignment (−1 to 1 on each axis) in a box of `size`.
QPointF pointAt(const QSizeF& size, qreal x, qreal y) {
  // In a box 100 by 100, (−0.6, −1) lands on (20, 0) and (0.6, 1) on (80, 100).
  return {(x + 1) / 2 * size.width(), (y + 1) / 2 * size.height()};
}

constexpr qreal kRingDiameter = 90;
constexpr qreal kRingOverhang = 30;
constexpr qreal kRingWidth = 1.5;
constexpr qreal kDotDiameter = 10;
constexpr qreal kDotTop = 8;
constexpr qreal kDotRight = 26;

}  // namespace

AccountSquare::AccountSquare(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &AccountSquare::looksChanged, this, [this] { update(); });
}

void AccountSquare::paint(QPainter* painter) {
  const QSizeF size(width(), height());
  const QRectF box(QPointF(0, 0), size);
  painter->setRenderHint(QPainter::Antialiasing);
  QPainterPath square;
  square.addRoundedRect(box, radius_, radius_);

  QLinearGradient fill(pointAt(size, -0.6, -1), pointAt(size, 0.6, 1));
  fill.setColorAt(0, startColor_);
  fill.setColorAt(1, endColor_);
  painter->fillPath(square, fill);
  if (!decorated_) {
    return;
  }

  // The ring reaches past the top and right edges, so the clip must be set before it is drawn.
  painter->setClipPath(square);
  painter->setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.28f), kRingWidth));
  painter->setBrush(Qt::NoBrush);
  // At width 100 the box starts at x = 40 and ends at 130, 30 past the edge.
  const QRectF ring(size.width() + kRingOverhang - kRingDiameter, -kRingOverhang, kRingDiameter,
                    kRingDiameter);
  const qreal inset = kRingWidth / 2;  // the outline lies inside the circle's box
  painter->drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
  // Without this the dot would keep the ring's outline and grow beyond 10 across.
  painter->setPen(Qt::NoPen);
  painter->setBrush(QColor::fromRgbF(1, 1, 1, 0.85f));
  painter->drawEllipse(
      QRectF(size.width() - kDotRight - kDotDiameter, kDotTop, kDotDiameter, kDotDiameter));
}

}  // namespace zelvo
