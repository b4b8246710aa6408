#include "shared/widgets/badges/logo_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "shared/design/design_tokens.h"
#include "shared/widgets/badges/logo_geometry.h"
#include "shared/widgets/effects/shadow_painter.h"

namespace zelvo {
namespace {

constexpr QRgb kLight = tokens::textPrimary;
constexpr QRgb kAccent = tokens::accent;

QColor accentAt(int alpha) {
  QColor color = QColor::fromRgba(kAccent);
  color.setAlpha(alpha);
  return color;
}

// How far the glows may carry ink beyond their shape: room for three sigmas.
qreal reachOf(qreal sigma) {
  return std::ceil(3 * sigma);
}

// A blank picture of `logical` size at the ratio, with a painter to fill it.
QImage blankPicture(QSizeF logical, qreal devicePixelRatio) {
  QImage image((logical * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::transparent);
  return image;
}

// Draws `shape` filled in `color` and blurred by `sigma` logical pixels onto `painter`'s picture.
void paintGlow(QPainter& painter, const QPainterPath& shape, const QColor& color, qreal sigma) {
  const auto* target = static_cast<const QImage*>(painter.device());
  const qreal ratio = target->devicePixelRatio();
  QImage glow =
      paintBlurredShape(target->size(), painter.deviceTransform().map(shape), sigma * ratio, color);
  glow.setDevicePixelRatio(ratio);
  painter.save();
  painter.resetTransform();
  painter.drawImage(QPointF(0, 0), glow);
  painter.restore();
}

QPainterPath disc(QPointF centre, qreal radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

LogoPicture paintBody(const LogoGeometry& mark, bool glow, qreal ratio) {
  // Room for the glows, or a pixel for the ring's smoothed edge.
  const qreal margin = glow ? reachOf(kLogoHaloSigma) : 1;
  LogoPicture picture{
      blankPicture(QSizeF(mark.size, mark.size) + 2 * QSizeF(margin, margin), ratio),
      QPointF(margin, margin)};
  QPainter painter(&picture.image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(margin, margin);
  QPainterPath triangle;
  triangle.addPolygon(mark.triangle);
  triangle.closeSubpath();
  if (glow) {
    paintGlow(painter, disc(mark.centre(), mark.size / 2), accentAt(64), kLogoHaloSigma);
  }
  painter.setPen(QPen(QColor::fromRgba(kLight), mark.ringWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(mark.centre(), mark.ringRadius, mark.ringRadius);
  if (glow) {
    paintGlow(painter, triangle, accentAt(179), kLogoTriangleGlowSigma);
  }
  painter.fillPath(triangle, QColor::fromRgba(kAccent));
  return picture;
}

LogoPicture paintDot(const LogoGeometry& mark, qreal radius, qreal ratio) {
  const qreal glowRadius = radius + mark.dotGlowGrowth;
  const qreal reach = std::ceil(glowRadius + reachOf(mark.dotGlowSigma));
  LogoPicture picture{blankPicture(QSizeF(2 * reach, 2 * reach), ratio), QPointF(reach, reach)};
  QPainter painter(&picture.image);
  painter.setRenderHint(QPainter::Antialiasing);
  paintGlow(painter, disc(picture.anchor, glowRadius), accentAt(140), mark.dotGlowSigma);
  painter.fillPath(disc(picture.anchor, radius), QColor::fromRgba(kAccent));
  return picture;
}

}  // namespace

LogoPicture paintLogoPart(LogoPart part, qreal size, bool glow, qreal devicePixelRatio) {
  const LogoGeometry mark = logoGeometry(size);
  switch (part) {
    case LogoPart::body:
      return paintBody(mark, glow, devicePixelRatio);
    case LogoPart::orbitingDot:
      return paintDot(mark, mark.orbitingDotRadius, devicePixelRatio);
    case LogoPart::restingDot:
      return paintDot(mark, mark.restingDotRadius, devicePixelRatio);
  }
  return {};
}

}  // namespace zelvo
