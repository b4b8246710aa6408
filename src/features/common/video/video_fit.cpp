#include "features/common/video/video_fit.h"

#include <cmath>

namespace zelvo {
namespace {

bool isPositive(double value) {
  return std::isfinite(value) && value > 0;
}

std::optional<double> pictureAspect(QSizeF picture, std::optional<double> aspectRatio) {
  if (aspectRatio && isPositive(*aspectRatio)) {
    return aspectRatio;
  }
  if (isPositive(picture.width()) && isPositive(picture.height())) {
    const double aspect = picture.width() / picture.height();
    if (isPositive(aspect)) {
      return aspect;
    }
  }
  return std::nullopt;
}

}  // namespace

QRectF videoPictureRect(QSizeF box, QSizeF picture, std::optional<double> aspectRatio,
                        VideoFit fit) {
  if (!isPositive(box.width()) || !isPositive(box.height())) {
    return {};
  }
  const QRectF whole(QPointF(0, 0), box);
  const std::optional<double> aspect = pictureAspect(picture, aspectRatio);
  if (!aspect || fit == VideoFit::Fill) {
    return whole;
  }
  // Contain matches the box's width when the picture is the wider of the two; Cover matches the
  // width when the picture is the narrower.
  const bool pictureIsWider = *aspect > box.width() / box.height();
  const bool matchWidth = (fit == VideoFit::Contain) == pictureIsWider;
  const QSizeF size = matchWidth ? QSizeF(box.width(), box.width() / *aspect)
                                 : QSizeF(box.height() * *aspect, box.height());
  return {QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size};
}

}  // namespace zelvo
