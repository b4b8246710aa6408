#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QQuickPaintedItem>

namespace zelvo {

// The state emblem's dashed ring: 1-pixel dashes of white at 12 % on the largest circle inside the
// item, as many as fit 8 pixels of circumference each (48 for the 124-pixel emblem), dashes and
// gaps equally long. It has nothing to configure: it is drawn once per size and kept.
class ZvDashedRing : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int dashCount READ dashCount NOTIFY dashCountChanged)

 public:
  explicit ZvDashedRing(QQuickItem* parent = nullptr);

  // How many dashes the ring shows at its current size.
  int dashCount() const { return dashCount_; }

  void paint(QPainter* painter) override;

 Q_SIGNALS:
  void dashCountChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  int dashCount_ = 0;
};

}  // namespace zelvo
