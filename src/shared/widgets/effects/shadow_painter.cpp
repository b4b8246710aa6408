#include "shared/widgets/effects/shadow_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace zelvo {
namespace {

// One box of the blur: the pixels it averages before and after the one it writes.
struct Box {
  int before = 0;
  int after = 0;
};

// Three boxes whose succession follows a Gaussian of `sigma`: three of an odd width d, or for an
// even d two of width d set half a pixel to either side and one of d + 1, so that the whole stays
// centred. d = ⌊sigma × 3√(2π) / 4 + 0.5⌋ brings the three boxes' variance close to the Gaussian's.
std::array<Box, 3> blurBoxes(qreal sigma) {
  const int width =
      sigma > 0 ? int(std::floor(sigma * 3 * std::sqrt(2 * std::numbers::pi) / 4 + 0.5)) : 0;
  if (width <= 1) {
    return {};
  }
  const int half = width / 2;
  if (width % 2 == 1) {
    return {Box{half, half}, Box{half, half}, Box{half, half}};
  }
  return {Box{half, half - 1}, Box{half - 1, half}, Box{half, half}};
}

// Averages `count` values `stride` apart over one box, through a running sum; values outside the
// line count as nothing.
void blurLine(float* values, int count, int stride, const Box& box, std::vector<double>& sums) {
  sums.assign(count + 1, 0);
  for (int index = 0; index < count; ++index) {
    sums[index + 1] = sums[index] + values[index * stride];
  }
  const double scale = 1.0 / (box.before + box.after + 1);
  for (int index = 0; index < count; ++index) {
    const int first = std::max(0, index - box.before);
    const int end = std::min(count, index + box.after + 1);
    values[index * stride] = float((sums[end] - sums[first]) * scale);
  }
}

}  // namespace

qreal shadowSigma(qreal blur, qreal sigma) {
  if (sigma >= 0) {
    return sigma;
  }
  return blur > 0 ? 0.57735 * blur + 0.5 : 0;
}

ShadowShape spreadShadowShape(const QSizeF& box, qreal radius, qreal spread) {
  const QSizeF size(std::max<qreal>(0, box.width() + 2 * spread),
                    std::max<qreal>(0, box.height() + 2 * spread));
  const qreal largest = std::min(size.width(), size.height()) / 2;
  return ShadowShape{.size = size, .radius = std::clamp<qreal>(radius + spread, 0, largest)};
}

int shadowReach(qreal sigma) {
  int reach = 0;
  for (const Box& box : blurBoxes(sigma)) {
    reach += box.before;
  }
  return reach;
}

int shadowInkReach(qreal sigma, qreal alpha) {
  const int reach = shadowReach(sigma);
  if (reach == 0) {
    return 0;
  }
  // A line across a straight edge: outside the shape up to `reach`, inside for twice as far, so
  // that the blur of the outside pixels sees only the shape beyond them.
  std::vector<float> line(std::size_t(3 * reach + 1), 0);
  std::fill(line.begin() + reach, line.end(), 1.0f);
  std::vector<double> sums;
  for (const Box& box : blurBoxes(sigma)) {
    blurLine(line.data(), int(line.size()), 1, box, sums);
  }
  // A pixel rounds to no ink below half a level; a little less counts as ink, so that the
  // rounding of a picture's own blur never finds ink where this finds none.
  const double faintest = (0.5 - 1e-3) / 255;
  int firstInked = 0;
  while (firstInked < reach && alpha * line[std::size_t(firstInked)] < faintest) {
    ++firstInked;
  }
  return reach - firstInked;
}

QSize ShadowPicture::pictureSize() const {
  const int reach = shadowInkReach(sigma, color.alphaF());
  return shape + QSize(2 * reach, 2 * reach);
}

QImage paintShadowOverItsReach(const ShadowPicture& picture) {
  const int reach = shadowReach(picture.sigma);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(QPointF(reach, reach), QSizeF(picture.shape)), picture.radius,
                       picture.radius);
  return paintBlurredShape(picture.shape + QSize(2 * reach, 2 * reach), shape, picture.sigma,
                           picture.color);
}

QImage paintShadow(const ShadowPicture& picture) {
  // Blurred over the whole reach, so that the blur's passes see every pixel they carry ink from,
  // then cut to the pixels that hold ink.
  const int inkless =
      shadowReach(picture.sigma) - shadowInkReach(picture.sigma, picture.color.alphaF());
  const QImage whole = paintShadowOverItsReach(picture);
  return inkless == 0 || whole.isNull()
             ? whole
             : whole.copy(QRect(QPoint(inkless, inkless), picture.pictureSize()));
}

QImage paintBlurredShape(const QSize& size, const QPainterPath& shape, qreal sigma,
                         const QColor& color) {
  if (size.isEmpty()) {
    return {};
  }
  QImage coverage(size, QImage::Format_Alpha8);
  coverage.fill(0);
  {
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, Qt::white);
  }

  const int width = size.width();
  const int height = size.height();
  std::vector<float> values(std::size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    const uchar* line = coverage.constScanLine(y);
    std::transform(line, line + width, values.begin() + std::ptrdiff_t(y) * width,
                   [](uchar alpha) { return alpha / 255.0f; });
  }
  std::vector<double> sums;
  for (const Box& box : blurBoxes(sigma)) {
    for (int y = 0; y < height; ++y) {
      blurLine(values.data() + std::ptrdiff_t(y) * width, width, 1, box, sums);
    }
    for (int x = 0; x < width; ++x) {
      blurLine(values.data() + x, height, width, box, sums);
    }
  }

  const QColor rgb = color.toRgb();
  const float alpha = float(rgb.alphaF());
  const float red = float(rgb.redF());
  const float green = float(rgb.greenF());
  const float blue = float(rgb.blueF());
  const auto level = [](float value) {
    return int(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const float* row = values.data() + std::ptrdiff_t(y) * width;
    for (int x = 0; x < width; ++x) {
      const float ink = alpha * row[x];
      line[x] = qRgba(level(red * ink), level(green * ink), level(blue * ink), level(ink));
    }
  }
  return image;
}

}  // namespace zelvo
