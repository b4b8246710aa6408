#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelvo {

// One text style: the family with its fallbacks, the size in logical pixels, and the weight,
// letter spacing and line height where the style sets them. QML reads `font`, `color` and the line
// box (`lineBox`, `leadingAbove`); `lineHeight` is the style's multiple of the size, 0 when the
// style keeps the font's own line height.
//
// The text model: every line of a style, the last included, is one line box high: the line height
// times the size, or the font's own height (ascent + descent) when the style sets none. The
// leading, the box's height beyond the font's, is split above and below the glyphs in the ratio of
// the font's ascent to its descent, so the baseline lies at lineBox × ascent / (ascent + descent)
// from the top of its box. A box shorter than the font has negative leading: the glyphs overhang.
struct ZvTextStyle {
  Q_GADGET
  QML_VALUE_TYPE(zvTextStyle)
  Q_PROPERTY(QFont font READ font CONSTANT)
  Q_PROPERTY(QColor color MEMBER color CONSTANT)
  Q_PROPERTY(qreal lineHeight READ lineHeight CONSTANT)
  Q_PROPERTY(qreal lineBox READ lineBox CONSTANT)
  Q_PROPERTY(qreal leadingAbove READ leadingAbove CONSTANT)
  Q_PROPERTY(qreal size MEMBER size CONSTANT)
  Q_PROPERTY(QString family MEMBER family CONSTANT)
  Q_PROPERTY(int weight READ fontWeight CONSTANT)
  Q_PROPERTY(qreal letterSpacing READ spacing CONSTANT)
  Q_PROPERTY(bool tabularFigures MEMBER tabularFigures CONSTANT)

 public:
  QString family;
  QStringList fallbackFamilies;
  qreal size = 14;
  std::optional<int> weight;
  std::optional<qreal> letterSpacing;
  std::optional<qreal> height;
  QColor color;
  bool tabularFigures = false;

  // The font for Qt Quick, at the nearest whole pixel size (12.5 at 13, 11.5 at 12): Qt 6.4's
  // font engines draw at whole pixels, and a size asked for in points is first rounded by Qt Quick
  // to half a point, which would draw 11.5 at 11 where C++ measures at 12.
  QFont font() const;
  qreal lineHeight() const { return height.value_or(0); }
  // The height of one line of this style (see the text model above).
  qreal lineBox() const;
  // How far the leading moves the font's ascent down inside the line box; negative when the box is
  // shorter than the font.
  qreal leadingAbove() const;
  int fontWeight() const { return weight.value_or(QFont::Normal); }
  qreal spacing() const { return letterSpacing.value_or(0); }

  // How many lines `text` takes when wrapped within `width` as a Text of this style wraps it (at
  // word boundaries, else anywhere), and its width on one line as Text measures it: the spaces of
  // texts not made yet, measured without making them.
  Q_INVOKABLE int wrappedLineCount(const QString& text, qreal width) const;
  Q_INVOKABLE qreal lineWidth(const QString& text) const;

  // Variants of this style, as screens derive them.
  Q_INVOKABLE zelvo::ZvTextStyle withSize(qreal newSize) const;
  Q_INVOKABLE zelvo::ZvTextStyle withWeight(int newWeight) const;
  Q_INVOKABLE zelvo::ZvTextStyle withColor(const QColor& newColor) const;
  Q_INVOKABLE zelvo::ZvTextStyle withLetterSpacing(qreal newSpacing) const;

  friend bool operator==(const ZvTextStyle&, const ZvTextStyle&) = default;
};

}  // namespace zelvo
