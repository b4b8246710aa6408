/*
 * Paints a radial gradient into a reduced texture that the scene graph stretches over the item.
 * The setters skip equal values, and otherwise store the new one, signal and ask for a repaint; a
 * change of size also resets the texture's size. The QML stops are converted once, when set, so
 * painting only reads the converted list.
 */
#include "shared/widgets/effects/zv_radial_backdrop.h"

#include <QColor>
#include <QPainter>
#include <QVariantMap>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The texture has a pixel for every four by four of the item.
constexpr int kReduction = 4;

}  // namespace

QRadialGradient radialBackdropGradient(QSizeF size, QPointF alignment, qreal reach,
                                       const QGradientStops& stops) {
  // In a box of 200 × 100, alignment (-1, 0) puts the centre at (0, 50), and a reach of 0.5 gives
  // a radius of 50.
  const QPointF centre((alignment.x() + 1) / 2 * size.width(),
                       (alignment.y() + 1) / 2 * size.height());
  QRadialGradient gradient(centre, reach * std::min(size.width(), size.height()));
  gradient.setStops(stops);
  return gradient;
}

ZvRadialBackdrop::ZvRadialBackdrop(QQuickItem* parent) : QQuickPaintedItem(parent) {
  // Relies on paint() filling the whole item with opaque colours.
  setOpaquePainting(true);
  setSmooth(true);
}

void ZvRadialBackdrop::setCentre(QPointF centre) {
  if (centre_ == centre) {
    return;
  }
  centre_ = centre;
  Q_EMIT looksChanged();
  update();
}

void ZvRadialBackdrop::setReach(qreal reach) {
  if (reach_ == reach) {
    return;
  }
  reach_ = reach;
  Q_EMIT looksChanged();
  update();
}

void ZvRadialBackdrop::setStops(const QVariantList& stops) {
  if (stops_ == stops) {
    return;
  }
  stops_ = stops;
  gradientStops_.clear();
  for (const QVariant& stop : stops) {
    const QVariantMap fields = stop.toMap();
    // A missing position reads as 0 and a missing colour as an invalid one.
    gradientStops_.append(
        {fields.value(u"position"_s).toReal(), fields.value(u"color"_s).value<QColor>()});
  }
  Q_EMIT looksChanged();
  update();
}

void ZvRadialBackdrop::paint(QPainter* painter) {
  // Item coordinates: the painter is already scaled to the texture.
  const QSizeF size(width(), height());
  painter->fillRect(QRectF(QPointF(0, 0), size),
                    radialBackdropGradient(size, centre_, reach_, gradientStops_));
}

void ZvRadialBackdrop::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) {
    const QSize reduced = (newGeometry.size() / kReduction).toSize();
    // An item of 800 × 1 reduces to 200 × 0, which becomes 200 × 1.
    setTextureSize(reduced.expandedTo(QSize(1, 1)));
    update();
  }
}

}  // namespace zelvo
