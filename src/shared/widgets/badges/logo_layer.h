#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QImage>
#include <QPointF>
#include <QQuickPaintedItem>

namespace zelvo {

// One part of the logo mark as a picture drawn once per size, glow and screen: the mark moves or
// hides parts, it never repaints them. `anchor` is where the mark's top-left corner (the body) or
// the dot's centre (the dots) lies inside the picture, which reaches further for the glows.
class ZvLogoLayer : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Part part READ part WRITE setPart NOTIFY pictureChanged)
  Q_PROPERTY(qreal markSize READ markSize WRITE setMarkSize NOTIFY pictureChanged)
  Q_PROPERTY(bool glow READ glow WRITE setGlow NOTIFY pictureChanged)
  Q_PROPERTY(QPointF anchor READ anchor NOTIFY pictureChanged)
  Q_PROPERTY(int paintCount READ paintCount NOTIFY paintCountChanged)

 public:
  enum Part { Body, OrbitingDot, RestingDot };
  Q_ENUM(Part)

  explicit ZvLogoLayer(QQuickItem* parent = nullptr);

  Part part() const { return part_; }
  void setPart(Part part);
  qreal markSize() const { return markSize_; }
  void setMarkSize(qreal markSize);
  bool glow() const { return glow_; }
  void setGlow(bool glow);
  QPointF anchor() const { return anchor_; }
  // How many pictures this layer has drawn: one per configuration and screen.
  int paintCount() const { return paintCount_; }

  void paint(QPainter* painter) override;

 Q_SIGNALS:
  void pictureChanged();
  void paintCountChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  // Draws the picture for the current configuration, once per change of it.
  void updatePolish() override;

 private:
  Part part_ = Body;
  qreal markSize_ = 36;
  bool glow_ = false;
  qreal devicePixelRatio_ = 1;
  QImage picture_;
  QPointF anchor_;
  int paintCount_ = 0;
};

}  // namespace zelvo
