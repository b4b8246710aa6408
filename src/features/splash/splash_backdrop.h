#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QQuickPaintedItem>

namespace zelvo {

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
