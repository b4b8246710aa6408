#pragma once

#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

#include "features/guide/grid/guide_block.h"

namespace zelvo {

// A guide block's face, filling the item: the look's fill and border in a box with corners of
// `radius`. A guide shows a hundred blocks at once, and the scene graph's own rounded rectangle
// spends far more triangles on each. The software scene graph, which draws no coloured
// triangles, gets the fill without its corners.
class GuideBlockFace : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(zelvo::GuideBlockLook look READ look WRITE setLook NOTIFY lookChanged)
  Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

 public:
  explicit GuideBlockFace(QQuickItem* parent = nullptr);

  const GuideBlockLook& look() const { return look_; }
  void setLook(const GuideBlockLook& look);
  double radius() const { return radius_; }
  void setRadius(double radius);

 Q_SIGNALS:
  void lookChanged();
  void radiusChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  GuideBlockLook look_;
  double radius_ = 0;
};

}  // namespace zelvo
