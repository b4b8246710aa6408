#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <optional>

// The fields of the ids that the picture providers (icons, shadows, logo backgrounds, network
// pictures) are asked for. Ids come from QML bindings and are read as outside input: a field that
// is malformed or out of bounds reads as none, and the provider answers with no picture.

namespace zelvo {

// A finite number no larger than `largest`: from 0, or above 0 when `zeroAllowed` is false.
std::optional<qreal> numberField(const QString& text, qreal largest, bool zeroAllowed);
// "<width>x<height>" in whole pixels, each from 0 to `largestSide`.
std::optional<QSize> sizeField(const QString& text, int largestSide);
// Eight hexadecimal digits of #AARRGGBB, as `colorField` reads them.
QString colorFieldText(const QColor& color);
std::optional<QColor> colorField(const QString& text);

}  // namespace zelvo
