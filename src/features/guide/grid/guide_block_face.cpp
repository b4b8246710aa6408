#include "features/guide/grid/guide_block_face.h"

namespace zelvo {

GuideBlockFace::GuideBlockFace(QQuickItem* parent) : RoundedBoxItem(parent) {}

void GuideBlockFace::setLook(const GuideBlockLook& look) {
  if (restyle(look_, look)) {
    Q_EMIT lookChanged();
  }
}

RoundedBoxStyle GuideBlockFace::boxStyle() const {
  return {.fillStart = look_.fillStart,
          .fillEnd = look_.fillEnd,
          .border = look_.border,
          .borderWidth = look_.borderWidth,
          .radius = radius()};
}

}  // namespace zelvo
