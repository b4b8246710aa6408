#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include "features/guide/grid/guide_block.h"
#include "shared/design/rounded_box.h"

namespace zelvo {

// A guide block's face, filling the item: the look's fill and border in a box with corners of
// `radius`, drawn as a rounded box: a guide shows a hundred blocks at once.
class GuideBlockFace : public RoundedBoxItem {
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
  RoundedBoxStyle boxStyle() const override;

 private:
  GuideBlockLook look_;
  double radius_ = 0;
};

}  // namespace zelvo
