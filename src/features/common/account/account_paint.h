#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QQuickPaintedItem>

namespace zelvo {

// An account's rounded square filled with its colour pair along the diagonal from alignment
// (−0.6, −1) to (0.6, 1). A `decorated` square (the profile tile's) also holds, clipped to its
// corners and placed from its physical top and right edges, an outlined circle 90 across whose
// box reaches 30 beyond both edges and a white dot 10 across at 8 from the top and 26 from the
// right. Decorative.
class AccountSquare : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor startColor MEMBER startColor_ NOTIFY looksChanged)
  Q_PROPERTY(QColor endColor MEMBER endColor_ NOTIFY looksChanged)
  Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY looksChanged)
  Q_PROPERTY(bool decorated MEMBER decorated_ NOTIFY looksChanged)

 public:
  explicit AccountSquare(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

 Q_SIGNALS:
  void looksChanged();

 private:
  QColor startColor_;
  QColor endColor_;
  qreal radius_ = 0;
  bool decorated_ = false;
};

}  // namespace zelvo
