#include "shared/widgets/badges/zv_brand.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

ZvTextStyle wordmarkTextStyle(qreal size, qreal tracking, const QColor& color) {
  ZvTextStyle style;
  style.family = u"Unbounded"_s;
  style.size = size;
  style.weight = 600;
  style.letterSpacing = tracking * size;
  style.height = 1.0;
  style.color = color;
  return style;
}

ZvTextStyle ZvBrandMarks::wordmarkStyle(qreal size, qreal tracking, const QColor& color) const {
  return wordmarkTextStyle(size, tracking, color);
}

}  // namespace zelvo
