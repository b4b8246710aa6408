#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QQuickPaintedItem>

namespace zelvo {

// A rounded rectangle filled from `from` at its top-left corner to `to` at its bottom-right
// corner (Qt Quick's own gradients run only along an axis).
class DiagonalGradient : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor from READ from WRITE setFrom NOTIFY appearanceChanged)
  Q_PROPERTY(QColor to READ to WRITE setTo NOTIFY appearanceChanged)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)

 public:
  explicit DiagonalGradient(QQuickItem* parent = nullptr);

  QColor from() const { return from_; }
  void setFrom(const QColor& color);
  QColor to() const { return to_; }
  void setTo(const QColor& color);
  qreal radius() const { return radius_; }
  void setRadius(qreal radius);

  void paint(QPainter* painter) override;

 Q_SIGNALS:
  void appearanceChanged();

 private:
  void changed();

  QColor from_;
  QColor to_;
  qreal radius_ = 0;
};

}  // namespace zelvo
