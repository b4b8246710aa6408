#include "core/design/text_style.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/design/fonts.h"

namespace zelvo {
namespace {

// The resolution at which Qt turns a point size into pixels for text on screen.
qreal logicalDotsPerInch() {
  constexpr qreal fallbackDpi = 96;
  const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  const QScreen* screen = application ? QGuiApplication::primaryScreen() : nullptr;
  return screen ? qRound(screen->logicalDotsPerInchY()) : fallbackDpi;
}

}  // namespace

QFont ZvTextStyle::font() const {
  constexpr qreal pointsPerInch = 72;
  QStringList families{tabularFigures ? tabularFamilyOf(family) : family};
  for (const QString& candidate : QStringList{family} + fallbackFamilies) {
    if (!families.contains(candidate))
      families.append(candidate);
  }
  // A font made from its families takes the resolution in force now, as the conversion does.
  QFont result(families);
  result.setPointSizeF(size * pointsPerInch / logicalDotsPerInch());
  if (weight)
    result.setWeight(QFont::Weight(*weight));
  if (letterSpacing)
    result.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
  return result;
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
