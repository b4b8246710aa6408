#include "shared/design/text_style.h"

#include <QFontMetricsF>

#include "shared/design/fonts.h"

namespace zelvo {

QFont ZvTextStyle::font() const {
  QStringList families{tabularFigures ? tabularFamilyOf(family) : family};
  for (const QString& candidate : QStringList{family} + fallbackFamilies) {
    if (!families.contains(candidate))
      families.append(candidate);
  }
  QFont result(families);
  result.setPixelSize(qRound(size));
  if (weight)
    result.setWeight(QFont::Weight(*weight));
  if (letterSpacing)
    result.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
  return result;
}

qreal ZvTextStyle::lineBox() const {
  if (height) {
    return *height * size;
  }
  const QFontMetricsF metrics(font());
  return metrics.ascent() + metrics.descent();
}

qreal ZvTextStyle::leadingAbove() const {
  const QFontMetricsF metrics(font());
  const qreal natural = metrics.ascent() + metrics.descent();
  return natural > 0 ? (lineBox() - natural) * metrics.ascent() / natural : 0;
}

ZvTextStyle ZvTextStyle::withSize(qreal newSize) const {
  ZvTextStyle copy = *this;
  copy.size = newSize;
  return copy;
}

ZvTextStyle ZvTextStyle::withWeight(int newWeight) const {
  ZvTextStyle copy = *this;
  copy.weight = newWeight;
  return copy;
}

ZvTextStyle ZvTextStyle::withColor(const QColor& newColor) const {
  ZvTextStyle copy = *this;
  copy.color = newColor;
  return copy;
}

ZvTextStyle ZvTextStyle::withLetterSpacing(qreal newSpacing) const {
  ZvTextStyle copy = *this;
  copy.letterSpacing = newSpacing;
  return copy;
}

}  // namespace zelvo
