#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelvo {

// One text style: the family with its fallbacks, the size in logical pixels, and the weight,
// letter spacing and line height where the style sets them. QML reads `font`, `color` and
// `lineHeight` (a multiple of the size; 0 keeps the font's own line height).
struct ZvTextStyle {
  Q_GADGET
  QML_VALUE_TYPE(zvTextStyle)
  Q_PROPERTY(QFont font READ font CONSTANT)
  Q_PROPERTY(QColor color MEMBER color CONSTANT)
  Q_PROPERTY(qreal lineHeight READ lineHeight CONSTANT)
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

  // The font for Qt Quick. Qt takes pixel sizes as integers only, so the size is requested in
  // points at the screen's logical resolution, which keeps 12.5 exact in the request; Qt 6.4's
  // font engines still draw at the nearest whole pixel.
  QFont font() const;
  qreal lineHeight() const { return height.value_or(0); }
  int fontWeight() const { return weight.value_or(QFont::Normal); }
  qreal spacing() const { return letterSpacing.value_or(0); }

  // Variants of this style, as screens derive them.
  Q_INVOKABLE zelvo::ZvTextStyle withSize(qreal newSize) const;
  Q_INVOKABLE zelvo::ZvTextStyle withWeight(int newWeight) const;
  Q_INVOKABLE zelvo::ZvTextStyle withColor(const QColor& newColor) const;
  Q_INVOKABLE zelvo::ZvTextStyle withLetterSpacing(qreal newSpacing) const;

  friend bool operator==(const ZvTextStyle&, const ZvTextStyle&) = default;
};

}  // namespace zelvo
