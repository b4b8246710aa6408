#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include "features/guide/grid/guide_block.h"
#include "shared/design/rounded_box.h"

namespace zelvo {

// A guide block's face, filling the item: the look's fill and border in a box with corners of
// the box's `radius`, drawn as a rounded box: a guide shows a hundred blocks at once.
class GuideBlockFace : public RoundedBoxItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(zelvo::GuideBlockLook look READ look WRITE setLook NOTIFY lookChanged)

 public:
  explicit GuideBlockFace(QQuickItem* parent = nullptr);

  const GuideBlockLook& look() const { return look_; }
  void setLook(const GuideBlockLook& look);

 Q_SIGNALS:
  void lookChanged();

 protected:
  RoundedBoxStyle boxStyle() const override;

 private:
  GuideBlockLook look_;
};

}  // namespace zelvo
