#include "shared/images/picture_effects.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zelvo {
namespace {

constexpr int kPasses = 3;

// The widths of three box blurs whose succession approximates a Gaussian of `sigma`: odd widths,
// the first ones one step narrower than the rest.
std::array<int, kPasses> boxWidths(qreal sigma) {
  const qreal ideal = std::sqrt(12 * sigma * sigma / kPasses + 1);
  int lower = int(std::floor(ideal));
  if (lower % 2 == 0) {
    --lower;
  }
  const int upper = lower + 2;
  const qreal narrowCount =
      (12 * sigma * sigma - kPasses * lower * lower - 4 * kPasses * lower - 3 * kPasses) /
      (-4 * lower - 4);
  const int narrow = int(std::lround(narrowCount));
  std::array<int, kPasses> widths{};
  for (int pass = 0; pass < kPasses; ++pass) {
    widths[pass] = pass < narrow ? lower : upper;
  }
  return widths;
}

// One box blur of `count` pixels of four channels spaced `stride` pixels apart, the edges
// repeated; `line` is scratch space for one line.
void boxBlurLine(QRgb* pixels, int count, qsizetype stride, int reach, std::vector<QRgb>& line) {
  line.resize(size_t(count));
  for (int i = 0; i < count; ++i) {
    line[size_t(i)] = pixels[i * stride];
  }
  const auto at = [&](int i) { return line[size_t(std::clamp(i, 0, count - 1))]; };
  std::array<int, 4> sums{};
  const auto add = [&](QRgb pixel, int sign) {
    sums[0] += sign * qAlpha(pixel);
    sums[1] += sign * qRed(pixel);
    sums[2] += sign * qGreen(pixel);
    sums[3] += sign * qBlue(pixel);
  };
  for (int i = -reach; i <= reach; ++i) {
    add(at(i), 1);
  }
  const int width = 2 * reach + 1;
  for (int i = 0; i < count; ++i) {
    pixels[i * stride] = qRgba((sums[1] + width / 2) / width, (sums[2] + width / 2) / width,
                               (sums[3] + width / 2) / width, (sums[0] + width / 2) / width);
    add(at(i + reach + 1), 1);
    add(at(i - reach), -1);
  }
}

}  // namespace

QImage blurPicture(const QImage& picture, qreal sigma) {
  if (sigma <= 0 || picture.isNull()) {
    return picture;
  }
  QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  auto* pixels = reinterpret_cast<QRgb*>(image.bits());
  const qsizetype rowStride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
  std::vector<QRgb> line;
  for (const int width : boxWidths(sigma)) {
    const int reach = (width - 1) / 2;
    for (int y = 0; y < image.height(); ++y) {
      boxBlurLine(pixels + y * rowStride, image.width(), 1, reach, line);
    }
    for (int x = 0; x < image.width(); ++x) {
      boxBlurLine(pixels + x, image.height(), rowStride, reach, line);
    }
  }
  return image;
}

QImage roundPictureCorners(const QImage& picture, qreal radius) {
  if (radius <= 0 || picture.isNull()) {
    return picture;
  }
  QImage rounded(picture.size(), QImage::Format_ARGB32_Premultiplied);
  rounded.fill(Qt::transparent);
  QPainter painter(&rounded);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(picture);
  painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(picture.size())), radius, radius);
  painter.end();
  return rounded;
}

}  // namespace zelvo
