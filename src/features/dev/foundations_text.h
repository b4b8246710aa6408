#pragma once

#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <optional>

#include "shared/design/text_style.h"

namespace zelvo {

// The texts the design foundations page works out from the design system's values.

// "#" and the colour's ARGB value in eight upper-case hex digits, without a leading "FF" (an
// opaque colour reads "#050507", a translucent one "#29FF7A3D").
QString swatchCode(QRgb colour);

// A type specimen's label: "Hero · Unbounded 600 · 34.0 / 1.02 · -0.85": the label, the family,
// the weight (400 when the style sets none), the size, then the line height and a letter spacing
// other than 0 where the style sets them; numbers in their shortest form with one decimal at least.
QString specLabel(const QString& label, const ZvTextStyle& style);

// How many tiles of at least `minimumTile` fit in `available` with `gap` between them: 1 to 14.
int gridColumns(qreal available, qreal minimumTile, qreal gap);

// The window card's size line: "1280 × 800 dp → expanded · nav rail · gutter 32".
QString windowSizeLine(QSizeF size);

// The window card's second line: "Hinge: none · Reduce motion: off", or with a vertical hinge
// "Hinge: 1000–1021 dp · Reduce motion: on (fade-only)".
QString hingeMotionLine(const std::optional<QRectF>& verticalHinge, bool reduceMotion);

// "78 icons. Mirrored in RTL: back, … — switch to عربي to check.", the mirrored icons in the set's
// order.
QString iconCaption();

}  // namespace zelvo
