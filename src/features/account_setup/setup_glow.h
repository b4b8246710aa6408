#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QQuickPaintedItem>

namespace zelvo {

// The glow behind the setup summary, filling the screen: a radial gradient from green at 14 % to
// the background, centred 15 % of the height above the middle, reaching the background at 0.7 of
// its radius, 0.62 of the shorter side. It has no edges to keep sharp, so it is drawn at a quarter
// of the screen's resolution and scaled up. Drawn once per size; decorative.
class SetupGlow : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit SetupGlow(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
};

}  // namespace zelvo
