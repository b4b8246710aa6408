#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QBrush>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRadialGradient>
#include <QSizeF>
#include <QVariantList>

namespace zelvo {

// The gradient of a radial backdrop in a box of `size`: centred at `alignment` (−1 to 1 on each
// axis, (0, 0) the middle), reaching `radius` times the box's shorter side, with `stops` from the
// centre outwards; beyond the last stop its colour goes on.
QRadialGradient radialBackdropGradient(QSizeF size, QPointF alignment, qreal radius,
                                       const QGradientStops& stops);

// A screen's background: a radial gradient filling the item, given by its centre, radius and
// colour stops, which should be opaque. The gradient has no edges to keep sharp, so it is drawn
// at a quarter of the item's resolution and scaled up: a sixteenth of the pixels to paint and
// upload. The picture is kept and drawn again only when the size or the looks change. Decorative.
class ZvRadialBackdrop : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // The centre as an alignment: −1 to 1 on each axis, (0, 0) the middle.
  Q_PROPERTY(QPointF centre READ centre WRITE setCentre NOTIFY looksChanged)
  // The radius as a share of the item's shorter side.
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY looksChanged)
  // The colours from the centre outwards, each as { position: 0 to 1, color }.
  Q_PROPERTY(QVariantList stops READ stops WRITE setStops NOTIFY looksChanged)

 public:
  explicit ZvRadialBackdrop(QQuickItem* parent = nullptr);

  QPointF centre() const { return centre_; }
  void setCentre(QPointF centre);
  qreal radius() const { return radius_; }
  void setRadius(qreal radius);
  QVariantList stops() const { return stops_; }
  void setStops(const QVariantList& stops);

  void paint(QPainter* painter) override;

 Q_SIGNALS:
  void looksChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  QPointF centre_;
  qreal radius_ = 1;
  QVariantList stops_;
  QGradientStops gradientStops_;
};

}  // namespace zelvo
