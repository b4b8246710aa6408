/*
 * Turns a style's fields into a QFont and measures text with it. Whatever needs metrics gets its
 * font from font(), so the line box, the leading and both text measurements share one fallback
 * order and pixel rounding. The variants change one field of a copy.
 */
#include "shared/design/text_style.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <limits>

#include "shared/design/fonts.h"

namespace zelvo {

QFont ZvTextStyle::font() const {
  // With tabular figures, the family from tabularFamilyOf leads and the plain one follows as first
  // fallback; repeats are dropped below.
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
    // The unrounded size counts here: 12.5 at height 1.35 gives 16.875, though the font is drawn
    // at 13 pixels.
    return *height * size;
  }
  const QFontMetricsF metrics(font());
  return metrics.ascent() + metrics.descent();
}

qreal ZvTextStyle::leadingAbove() const {
  const QFontMetricsF metrics(font());
  const qreal natural = metrics.ascent() + metrics.descent();
  // With ascent 15, descent 5 and a line box of 28, the 8 left over put 6 above. The check avoids
  // dividing by a zero height.
  return natural > 0 ? (lineBox() - natural) * metrics.ascent() / natural : 0;
}

namespace {

// Lays `text` out in lines `width` wide as Qt Quick's Text lays out plain text (design metrics,
// wrapped at word boundaries or else anywhere); `visit` sees each line.
template <typename Visit>
void layOutLines(const QString& text, const QFont& font, qreal width, Visit visit) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // Setting the width is what fits text into the line, so it must precede the visit and the next
    // createLine.
    line.setLineWidth(width);
    visit(line);
  }
  layout.endLayout();
}

}  // namespace

int ZvTextStyle::wrappedLineCount(const QString& text, qreal width) const {
  int lines = 0;
  layOutLines(text, font(), width, [&lines](const QTextLine&) { ++lines; });
  return lines;
}

qreal ZvTextStyle::lineWidth(const QString& text) const {
  qreal widest = 0;
  // Practically unlimited, so that wrapping does not cut the width.
  layOutLines(text, font(), std::numeric_limits<float>::max(),
              [&widest](const QTextLine& line) { widest = std::max(widest, line.naturalTextWidth()); });
  return widest;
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
