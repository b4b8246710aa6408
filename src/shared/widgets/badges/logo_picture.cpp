#include "shared/widgets/badges/logo_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "shared/widgets/badges/logo_geometry.h"

namespace zelvo {
namespace {

constexpr QRgb kLight = 0xFFF5F1EB;
constexpr QRgb kAccent = 0xFFFF7A3D;

QColor accentAt(int alpha) {
  QColor color = QColor::fromRgba(kAccent);
  color.setAlpha(alpha);
  return color;
}

// How far a blur of `sigma` visibly spreads.
qreal reachOf(qreal sigma) {
  return std::ceil(3 * sigma);
}

std::vector<float> gaussianKernel(qreal sigma) {
  const int radius = int(reachOf(sigma));
  std::vector<float> kernel(size_t(2 * radius + 1));
  double total = 0;
  for (int i = -radius; i <= radius; ++i) {
    const double weight = std::exp(-(i * i) / (2 * sigma * sigma));
    kernel[size_t(i + radius)] = float(weight);
    total += weight;
  }
  for (float& weight : kernel) {
    weight = float(weight / total);
  }
  return kernel;
}

// One pass of the separable blur over premultiplied pixels, along rows or along columns.
QImage blurPass(const QImage& source, const std::vector<float>& kernel, bool alongRows) {
  QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
  result.setDevicePixelRatio(source.devicePixelRatio());
  const int radius = int(kernel.size() / 2);
  const int lines = alongRows ? source.height() : source.width();
  const int length = alongRows ? source.width() : source.height();
  const auto* from = reinterpret_cast<const QRgb*>(source.constBits());
  auto* to = reinterpret_cast<QRgb*>(result.bits());
  const qsizetype row = source.bytesPerLine() / qsizetype(sizeof(QRgb));
  const qsizetype step = alongRows ? 1 : row;
  const auto channel = [](float value) { return std::clamp(int(std::lround(value)), 0, 255); };
  for (int line = 0; line < lines; ++line) {
    const qsizetype first = alongRows ? line * row : line;
    for (int at = 0; at < length; ++at) {
      std::array<float, 4> sum{};
      for (int k = std::max(-radius, -at); k <= std::min(radius, length - 1 - at); ++k) {
        const QRgb pixel = from[first + (at + k) * step];
        const float weight = kernel[size_t(k + radius)];
        sum[0] += weight * float(qAlpha(pixel));
        sum[1] += weight * float(qRed(pixel));
        sum[2] += weight * float(qGreen(pixel));
        sum[3] += weight * float(qBlue(pixel));
      }
      const int alpha = channel(sum[0]);
      to[first + at * step] =
          qRgba(std::min(channel(sum[1]), alpha), std::min(channel(sum[2]), alpha),
                std::min(channel(sum[3]), alpha), alpha);
    }
  }
  return result;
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
  QImage glow = blankPicture(QSizeF(target->size()) / ratio, ratio);
  {
    QPainter glowPainter(&glow);
    glowPainter.setRenderHint(QPainter::Antialiasing);
    glowPainter.setTransform(painter.transform() * QTransform::fromScale(1 / ratio, 1 / ratio));
    glowPainter.fillPath(shape, color);
  }
  painter.save();
  painter.resetTransform();
  painter.drawImage(QPointF(0, 0), gaussianBlurred(glow, sigma * ratio));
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

QImage gaussianBlurred(const QImage& source, qreal sigma) {
  const QImage premultiplied = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (sigma <= 0) {
    return premultiplied;
  }
  const std::vector<float> kernel = gaussianKernel(sigma);
  return blurPass(blurPass(premultiplied, kernel, true), kernel, false);
}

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
