#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include "shared/images/picture_request.h"

namespace zelvo {

// The largest picture decoded: 50 megapixels. A larger one is a failure, whatever its box.
inline constexpr qint64 kLargestPicturePixels = 50'000'000;

// How a picture of `original` size is decoded for a target: scaled as a whole to `scaledSize`,
// then `clip` of it kept (all of it unless a shaped covering picture is cropped to its box), with
// corners and blur measured in the kept picture's pixels. Pictures are never scaled up. Without a
// box width the picture keeps its size; an unshaped picture is decoded at the box's width with its
// own proportions; a shaped one covers or fits the box.
struct DecodePlan {
  QSize scaledSize;
  QRect clip;
  qreal radius = 0;
  qreal blurSigma = 0;

  friend bool operator==(const DecodePlan&, const DecodePlan&) = default;
};
DecodePlan planDecode(QSize original, const PictureTarget& target);

// Decodes a picture's bytes for a target with QImageReader, at the planned size (formats that can
// decode scaled, as JPEG, never hold the full picture), then blurs and cuts its corners. A null
// image when the bytes are no picture or one over kLargestPicturePixels. Safe on any thread; the
// image cache's workers call it, and so can a benchmark.
// A picture whose every pixel is opaque but where its corners are cut carries the text
// kOpaqueInsideText with the value "1", which isOpaqueInside reads.
QImage decodePicture(const QByteArray& bytes, const PictureTarget& target);

inline constexpr auto kOpaqueInsideText = "zelvo-opaque-inside";
// Whether decodePicture found the picture opaque inside its cut corners.
bool isOpaqueInside(const QImage& decoded);

}  // namespace zelvo
