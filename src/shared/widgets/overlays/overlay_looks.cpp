/*
 * Works out the colours of dialog tiles and sheet options, the places of a dialog's actions and
 * the eased progress of an overlay. The action layout takes two passes, because whether the
 * actions stack depends on their total width, which must be known before the first one is placed.
 */
#include "shared/widgets/overlays/overlay_looks.h"

#include <QEasingCurve>
#include <algorithm>

#include "shared/design/design_tokens.h"
#include "shared/design/easing_curve.h"

namespace zelvo {
namespace {

QColor withAlpha(QRgb rgb, int alpha) {
  QColor color(rgb);
  color.setAlpha(alpha);
  return color;
}

QEasingCurve standardCurve() {
  return cubicBezierCurve(QPointF(tokens::standardCurve[0], tokens::standardCurve[1]),
                          QPointF(tokens::standardCurve[2], tokens::standardCurve[3]));
}

}  // namespace

DialogToneColors dialogToneColors(ZvDialogTone tone) {
  switch (tone) {
    case ZvDialogTone::Danger:
      return {.tile = QColor::fromRgba(tokens::dangerTileFill),
              .glyph = QColor::fromRgba(tokens::errorLight)};
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case ZvDialogTone::Neutral:
      break;
  }
  return {.tile = QColor::fromRgba(tokens::surfaceContainerHigh),
          .glyph = QColor::fromRgba(tokens::textPrimary)};
}

QColor sheetOptionBackground(bool selected, bool hovered, bool focused) {
  if (selected) {
    return QColor::fromRgba(tokens::sheetOptionSelectedFill);
  }
  if (hovered || focused) {
    return QColor::fromRgba(tokens::hoverColor);
  }
  return withAlpha(tokens::white, 0);
}

ActionRowLayout layoutActionRow(const QList<QSizeF>& sizes, qreal width, qreal spacing,
                                bool rightToLeft) {
  ActionRowLayout layout;
  if (sizes.isEmpty()) {
    return layout;
  }
  qreal rowWidth = spacing * qreal(sizes.size() - 1);
  qreal rowHeight = 0;
  for (const QSizeF& size : sizes) {
    rowWidth += size.width();
    rowHeight = std::max(rowHeight, size.height());
  }
  // An exact fit stays side by side. Widths 100 and 80 with spacing 8 need 188: in 200 they start
  // at x = 12, in 180 they stack.
  layout.stacked = rowWidth > width;
  // Laid out left to right, then mirrored.
  qreal x = width - rowWidth;
  qreal y = 0;
  for (const QSizeF& size : sizes) {
    QRectF place;
    if (layout.stacked) {
      place = QRectF(QPointF(width - size.width(), y), size);
      y += size.height() + spacing;
    } else {
      place = QRectF(QPointF(x, (rowHeight - size.height()) / 2), size);
      x += size.width() + spacing;
    }
    if (rightToLeft) {
      // In a width of 200, an action from 12 to 112 moves to 88 to 188, which also reverses the
      // visual order.
      place.moveLeft(width - place.right());
    }
    layout.places.append(place);
  }
  // Each stacked action added a gap below it, so the last is taken off: two of height 40 with
  // spacing 8 give 96 - 8 = 88.
  layout.height = layout.stacked ? y - spacing : rowHeight;
  return layout;
}

qreal overlayEased(qreal progress) {
  // Built on the first call and reused, since this may run for every frame of an animation.
  static const QEasingCurve curve = standardCurve();
  return curve.valueForProgress(std::clamp(progress, 0.0, 1.0));
}

}  // namespace zelvo
