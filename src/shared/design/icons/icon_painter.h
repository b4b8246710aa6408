#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include "shared/design/icons/icon_table.h"

class QPainter;

namespace zelvo {

// Paints an icon into the square `box`: the grid scaled to the box (a box of 48 doubles every
// coordinate and stroke width), each operation filled or stroked in `color` in order, then the
// label, if the icon has one.
void paintZvIcon(QPainter& painter, ZvIcons icon, const QRectF& box, const QColor& color);

// The icon drawn on a transparent square of `size` logical pixels at `devicePixelRatio`: an image
// of size × ratio pixels (rounded up) with that ratio.
QImage renderZvIcon(ZvIcons icon, qreal size, const QColor& color, qreal devicePixelRatio);

// The outline of the "10" over a labelled icon, on the grid: Manrope ExtraBold at 7.5 units,
// centred on the label's x with its baseline at 15.4; an empty path for an icon without a label.
// Made once per icon, after the bundled fonts are registered.
const QPainterPath& zvIconLabelPath(ZvIcons icon);

}  // namespace zelvo
