/*
 * Draws an icon's decoded paths, scaled from the grid to a box, with a painter the caller gives or
 * into a fresh image. The operations are painted in table order and the label last, so it lies on
 * top. Label outlines come from a font and are kept after the first use, while the colour is
 * applied at each painting.
 */
#include "shared/design/icons/icon_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <QtMath>
#include <array>

#include "shared/design/icons/icon_path.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr qreal kGrid = 24;
constexpr qreal kLabelSize = 7.5;
constexpr qreal kLabelBaseline = 15.4;
// The label's outline is taken at ten times its size, where whole pixel sizes are exact, and
// scaled down to the grid.
constexpr int kLabelOutlineScale = 10;

QPainterPath labelPath(const ZvIconData& icon) {
  if (!icon.label) {
    return {};
  }
  QFont font(u"Manrope"_s);
  font.setPixelSize(qRound(kLabelSize * kLabelOutlineScale));
  font.setWeight(QFont::ExtraBold);
  const QString text = u"10"_s;
  // Centred on its advance, as a laid-out line is, with the baseline at 0.
  QPainterPath outline;
  outline.addText(-QFontMetricsF(font).horizontalAdvance(text) / 2, 0, font, text);
  QTransform toGrid;
  // The transform called last acts first: the outline is scaled down, then moved. A point at x =
  // -30 becomes -3 and lands 3 units left of the label's centre.
  toGrid.translate(icon.label->x, kLabelBaseline);
  toGrid.scale(1.0 / kLabelOutlineScale, 1.0 / kLabelOutlineScale);
  return toGrid.map(outline);
}

}  // namespace

const QPainterPath& zvIconLabelPath(ZvIcons icon) {
  // The first call makes the labels of the whole set and keeps them, so a call before the fonts
  // are registered would fix outlines taken from a substitute font.
  static const std::array<QPainterPath, kZvIconCount> labels = [] {
    std::array<QPainterPath, kZvIconCount> made;
    for (std::size_t index = 0; index < made.size(); ++index) {
      made[index] = labelPath(icon_table::kIcons[index]);
    }
    return made;
  }();
  return labels[static_cast<std::size_t>(icon)];
}

void paintZvIcon(QPainter& painter, ZvIcons icon, const QRectF& box, const QColor& color) {
  const ZvIconData& data = zvIconData(icon);
  // Gives the caller its transform and render hints back at the end.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(box.topLeft());
  painter.scale(box.width() / kGrid, box.height() / kGrid);
  for (std::size_t index = 0; index < data.ops.size(); ++index) {
    const ZvIconOp& op = data.ops[index];
    const QPainterPath& path = zvIconPath(icon, index);
    if (op.stroke) {
      painter.strokePath(path,
                         QPen(color, op.strokeWidth, Qt::SolidLine, op.strokeCap, op.strokeJoin));
    } else {
      painter.fillPath(path, color);
    }
  }
  if (data.label) {
    painter.fillPath(zvIconLabelPath(icon), color);
  }
  painter.restore();
}

QImage renderZvIcon(ZvIcons icon, qreal size, const QColor& color, qreal devicePixelRatio) {
  // The small subtraction absorbs rounding noise: 50 × 1.1 comes out just above 55 and would
  // otherwise take 56 pixels. At least one pixel is kept, so a size of 0 still gives a valid
  // image.
  const int pixels = qMax(1, qCeil(size * devicePixelRatio - 1e-6));
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(devicePixelRatio);
  QPainter painter(&image);
  // The icon fills the rounded-up image: size 15 at ratio 1.5 needs 22.5 pixels, gets 23, and is
  // drawn about 15.33 logical pixels wide.
  const qreal side = pixels / devicePixelRatio;
  paintZvIcon(painter, icon, QRectF(0, 0, side, side), color);
  return image;
}

}  // namespace zelvo
