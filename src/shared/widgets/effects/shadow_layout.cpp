#include "shared/widgets/effects/shadow_layout.h"

#include <cmath>

#include "shared/widgets/effects/shadow_image_provider.h"
#include "shared/widgets/effects/shadow_painter.h"

namespace zelvo {
namespace {

// One axis of the picture: the shape's length in it and the border that keeps the corners.
struct AxisPlan {
  int length = 0;
  int border = 0;
};

// A column (or row) of the picture is the same for every longer shape once the blur's reach on
// either side of it sees only the straight part of the shape: a shape of 2 ⌈radius⌉ + 2 reach + 1
// pixels has one such middle pixel, and its corners hold ⌈radius⌉ + reach pixels of the shape
// each and the `inkReach` pixels outside it.
AxisPlan planAxis(qreal length, qreal radius, int reach, int inkReach) {
  const int inside = int(std::ceil(radius)) + reach;
  const int shortest = 2 * inside + 1;
  if (length >= shortest) {
    return AxisPlan{.length = shortest, .border = inside + inkReach};
  }
  return AxisPlan{.length = int(std::lround(length)), .border = 0};
}

}  // namespace

ZvShadowLayout layoutShadow(const QSizeF& box, qreal radius, qreal sigma, qreal spread,
                            const QColor& color) {
  const ShadowShape shape = spreadShadowShape(box, radius, spread);
  const QPointF origin((box.width() - shape.size.width()) / 2,
                       (box.height() - shape.size.height()) / 2);
  ZvShadowLayout layout{
      .solid = sigma <= 0, .shape = QRectF(origin, shape.size), .radius = shape.radius};
  if (layout.solid || color.alpha() == 0) {
    return layout;
  }
  const int reach = shadowReach(sigma);
  const int inkReach = shadowInkReach(sigma, color.alphaF());
  layout.picture = layout.shape.adjusted(-inkReach, -inkReach, inkReach, inkReach);
  const AxisPlan horizontal = planAxis(shape.size.width(), shape.radius, reach, inkReach);
  const AxisPlan vertical = planAxis(shape.size.height(), shape.radius, reach, inkReach);
  const ShadowPicture picture{.shape = QSize(horizontal.length, vertical.length),
                              .radius = shape.radius,
                              .sigma = sigma,
                              .color = color};
  const QSize size = picture.pictureSize();
  if (picture.shape.isEmpty() || size.width() > kLargestShadowPicture ||
      size.height() > kLargestShadowPicture) {
    return layout;
  }
  layout.source = QStringLiteral("image://") + QLatin1StringView(kZvShadowProvider) + u'/' +
                  shadowPictureId(picture);
  layout.horizontalBorder = horizontal.border;
  layout.verticalBorder = vertical.border;
  return layout;
}

}  // namespace zelvo
