#include "shared/widgets/lists/dashed_ring.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <numbers>

#include "shared/design/design_tokens.h"
#include "shared/widgets/lists/list_math.h"

namespace zelvo {
namespace {

constexpr QRgb kDashColor = tokens::dashedRingColor;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

}  // namespace

ZvDashedRing::ZvDashedRing(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
}

void ZvDashedRing::paint(QPainter* painter) {
  const lists::DashedRing ring = lists::dashedRing(std::min(width(), height()));
  const QPointF centre(width() / 2, height() / 2);
  const QRectF circle(centre.x() - ring.radius, centre.y() - ring.radius, 2 * ring.radius,
                      2 * ring.radius);
  QPainterPath dashes;
  for (int dash = 0; dash < ring.count; ++dash) {
    // Angles run clockwise on screen; QPainter's run counter-clockwise.
    const double start = -dash * 2 * std::numbers::pi / ring.count * kDegreesPerRadian;
    dashes.arcMoveTo(circle, start);
    dashes.arcTo(circle, start, -ring.sweep * kDegreesPerRadian);
  }
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(QColor::fromRgba(kDashColor), 1, Qt::SolidLine, Qt::FlatCap));
  painter->drawPath(dashes);
}

void ZvDashedRing::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() == oldGeometry.size()) {
    return;
  }
  const int count = lists::dashedRing(std::min(newGeometry.width(), newGeometry.height())).count;
  if (count != dashCount_) {
    dashCount_ = count;
    Q_EMIT dashCountChanged();
  }
  update();
}

}  // namespace zelvo
