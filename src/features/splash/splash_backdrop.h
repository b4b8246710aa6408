#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QQuickPaintedItem>

namespace zelvo {

// The splash's background, filling the screen: a radial gradient centred slightly above the
// middle, warm at the centre and near black at the edges. The gradient has no edges to keep sharp,
// so it is drawn at a quarter of the screen's resolution and scaled up: a sixteenth of the pixels
// to paint and upload before the program's first frame. Drawn once per size; decorative.
class SplashBackdrop : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit SplashBackdrop(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
};

// The two outlined orbits around the splash's centre, tilted by −18°: a faint white one and,
// inside it, a faint accent one, centred in the item, whose implicit size holds both. Laid out
// centred on the splash's centre; drawn once; decorative.
class SplashOrbits : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit SplashOrbits(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;
};

}  // namespace zelvo
