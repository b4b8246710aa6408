#include "features/guide/grid/guide_block_face.h"

namespace zelvo {

GuideBlockFace::GuideBlockFace(QQuickItem* parent) : RoundedBoxItem(parent) {}

void GuideBlockFace::setLook(const GuideBlockLook& look) {
  if (look == look_) {
    return;
  }
  look_ = look;
  update();
  Q_EMIT lookChanged();
}

void GuideBlockFace::setRadius(double radius) {
  if (radius == radius_) {
    return;
  }
  radius_ = radius;
  update();
  Q_EMIT radiusChanged();
}

RoundedBoxStyle GuideBlockFace::boxStyle() const {
  return {.fillStart = look_.fillStart,
          .fillEnd = look_.fillEnd,
          .border = look_.border,
          .borderWidth = look_.borderWidth,
          .radius = radius_};
}

}  // namespace zelvo
