/*
 * Reads and writes the text fields of picture ids. Each reader converts the text and then checks
 * its range, giving no value when either step fails.
 */
#include "shared/design/picture_id_fields.h"

#include <QStringList>
#include <cmath>

namespace zelvo {

std::optional<qreal> numberField(const QString& text, qreal largest, bool zeroAllowed) {
  bool ok = false;
  const qreal value = text.toDouble(&ok);
  const bool tooSmall = zeroAllowed ? value < 0 : value <= 0;
  // The conversion accepts "nan" and "inf" as numbers, and NaN would pass both comparisons, hence
  // the finiteness test.
  if (!ok || !std::isfinite(value) || tooSmall || value > largest) {
    return std::nullopt;
  }
  return value;
}

std::optional<QSize> sizeField(const QString& text, int largestSide) {
  const QStringList sides = text.split(u'x');
  if (sides.size() != 2) {
    return std::nullopt;
  }
  bool widthOk = false;
  bool heightOk = false;
  const int width = sides[0].toInt(&widthOk);
  const int height = sides[1].toInt(&heightOk);
  if (!widthOk || !heightOk || width < 0 || height < 0 || width > largestSide ||
      height > largestSide) {
    return std::nullopt;
  }
  return QSize(width, height);
}

QString colorFieldText(const QColor& color) {
  // Leading zeros are dropped by the conversion: transparent red comes out as "ff0000" and is
  // padded to "00ff0000".
  return QString::number(color.rgba(), 16).rightJustified(8, u'0');
}

std::optional<QColor> colorField(const QString& text) {
  bool ok = false;
  const QRgb rgba = text.toUInt(&ok, 16);
  if (!ok || text.size() != 8) {
    return std::nullopt;
  }
  // Built through fromRgba because the plain QRgb constructor would ignore the alpha.
  return QColor::fromRgba(rgba);
}

}  // namespace zelvo
