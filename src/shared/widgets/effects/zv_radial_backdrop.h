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
// axis, (0, 0) the middle), reaching `reach` times the box's shorter side, with `stops` from the
// centre outwards; beyond the last stop its colour goes on.
QRadialGradient radialBackdropGradient(QSizeF size, QPointF alignment, qreal reach,
                                       const QGradientStops& stops);

// A screen's background: a radial gradient filling the item, given by its centre, reach and
// colour stops, which should be opaque. The gradient has no edges to keep sharp, so it is drawn
// at a quarter of the item's resolution and scaled up: a sixteenth of the pixels to paint and
// upload. The picture is kept and drawn again only when the size or the looks change. Decorative.
class ZvRadialBackdrop : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // The centre as an alignment: −1 to 1 on each axis, (0, 0) the middle.
  Q_PROPERTY(QPointF centre READ centre WRITE setCentre NOTIFY looksChanged)
  // How far the gradient reaches, as a share of the item's shorter side: a proportion of the
  // item, not a corner radius.
  Q_PROPERTY(qreal reach READ reach WRITE setReach NOTIFY looksChanged)
  // The colours from the centre outwards, each as { position: 0 to 1, color }.
  Q_PROPERTY(QVariantList stops READ stops WRITE setStops NOTIFY looksChanged)

 public:
  explicit ZvRadialBackdrop(QQuickItem* parent = nullptr);

  QPointF centre() const { return centre_; }
  void setCentre(QPointF centre);
  qreal reach() const { return reach_; }
  void setReach(qreal reach);
  QVariantList stops() const { return stops_; }
  void setStops(const QVariantList& stops);

  void paint(QPainter* painter) override;

 Q_SIGNALS:
  void looksChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  QPointF centre_;
  qreal reach_ = 1;
  QVariantList stops_;
  QGradientStops gradientStops_;
};

}  // namespace zelvo
