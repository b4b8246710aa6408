#include "shared/images/picture_decoder.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cmath>

#include "shared/images/picture_effects.h"

namespace zelvo {
namespace {

int scaledSide(int side, qreal scale) {
  return std::max(1, int(std::lround(side * scale)));
}

QSize scaledBy(QSize size, qreal scale) {
  return {scaledSide(size.width(), scale), scaledSide(size.height(), scale)};
}

// Where a part of `part` pixels starts inside `whole` pixels for an alignment along one axis.
int alignedStart(int whole, int part, bool atStart, bool atEnd) {
  if (atStart) {
    return 0;
  }
  if (atEnd) {
    return whole - part;
  }
  return (whole - part) / 2;
}

DecodePlan coverPlan(QSize original, QSize box, const PictureTarget& target) {
  const qreal fill =
      std::max(qreal(box.width()) / original.width(), qreal(box.height()) / original.height());
  const QSize scaled = scaledBy(original, std::min<qreal>(1, fill));
  // The largest part of the scaled picture in the box's proportions.
  QSize kept = scaled;
  if (qint64(scaled.width()) * box.height() > qint64(scaled.height()) * box.width()) {
    kept.setWidth(scaledSide(box.width(), qreal(scaled.height()) / box.height()));
  } else {
    kept.setHeight(scaledSide(box.height(), qreal(scaled.width()) / box.width()));
  }
  const Qt::Alignment alignment = target.alignment;
  const QPoint start(alignedStart(scaled.width(), kept.width(), alignment & Qt::AlignLeft,
                                  alignment & Qt::AlignRight),
                     alignedStart(scaled.height(), kept.height(), alignment & Qt::AlignTop,
                                  alignment & Qt::AlignBottom));
  const qreal perBoxPixel = qreal(kept.width()) / box.width();
  return {.scaledSize = scaled,
          .clip = QRect(start, kept),
          .radius = target.radius * perBoxPixel,
          .blurSigma = target.blurSigma * perBoxPixel};
}

DecodePlan containPlan(QSize original, QSize box, const PictureTarget& target) {
  const qreal fit =
      std::min(qreal(box.width()) / original.width(), qreal(box.height()) / original.height());
  const QSize scaled = scaledBy(original, std::min<qreal>(1, fit));
  const qreal perBoxPixel = scaled.width() / (original.width() * fit);
  return {.scaledSize = scaled,
          .clip = QRect(QPoint(0, 0), scaled),
          .radius = target.radius * perBoxPixel,
          .blurSigma = target.blurSigma * perBoxPixel};
}

bool everyPixelOpaque(const QImage& picture) {
  if (!picture.hasAlphaChannel()) {
    return true;
  }
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    if (!std::all_of(line, line + argb.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
      return false;
    }
  }
  return true;
}

// Applies a plan's blur and corners to the kept picture, and notes whether it is opaque inside
// them (a blur repeats the edges, so it keeps an opaque picture opaque).
QImage shapedPicture(const QImage& kept, const DecodePlan& plan) {
  QImage shaped = roundPictureCorners(blurPicture(kept, plan.blurSigma), plan.radius);
  if (everyPixelOpaque(kept)) {
    shaped.setText(QLatin1StringView(kOpaqueInsideText), QStringLiteral("1"));
  }
  return shaped;
}

// The size a JPEG is decoded at before it is scaled smoothly to `wanted`: the smallest reduction by
// 2, 4 or 8 that stays no smaller than `wanted`. The decoder does these reductions inside its
// fast transform; other fractions take a much slower one.
QSize reducedJpegSize(QSize original, QSize wanted) {
  int reduction = 1;
  while (reduction < 8 && original.width() / (reduction * 2) >= wanted.width() &&
         original.height() / (reduction * 2) >= wanted.height()) {
    reduction *= 2;
  }
  return reduction == 1 ? original
                        : QSize(original.width() / reduction, original.height() / reduction);
}

}  // namespace

DecodePlan planDecode(QSize original, const PictureTarget& target) {
  const DecodePlan asItIs{.scaledSize = original,
                          .clip = QRect(QPoint(0, 0), original),
                          .radius = target.radius,
                          .blurSigma = target.blurSigma};
  if (original.isEmpty() || target.box.width() <= 0) {
    return asItIs;
  }
  const QSize box(
      target.box.width(),
      target.box.height() > 0
          ? target.box.height()
          : scaledSide(original.height(), qreal(target.box.width()) / original.width()));
  if (target.shaped()) {
    return target.fit == PictureFit::cover ? coverPlan(original, box, target)
                                           : containPlan(original, box, target);
  }
  const qreal scale = std::min<qreal>(1, qreal(box.width()) / original.width());
  const QSize scaled = scaledBy(original, scale);
  return {.scaledSize = scaled,
          .clip = QRect(QPoint(0, 0), scaled),
          .radius = target.radius,
          .blurSigma = target.blurSigma};
}

QImage decodePicture(const QByteArray& bytes, const PictureTarget& target) {
  QByteArray data = bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize original = reader.size();
  const bool sizeKnown = original.isValid() && !original.isEmpty();
  if (sizeKnown && qint64(original.width()) * original.height() > kLargestPicturePixels) {
    return {};
  }
  if (sizeKnown && reader.format() == "jpeg") {
    const QSize reduced = reducedJpegSize(original, planDecode(original, target).scaledSize);
    if (reduced != original) {
      reader.setScaledSize(reduced);
    }
  }
  // A format that does not tell its size before decoding is decoded whole within the reader's
  // allocation limit.
  const QImage decoded = reader.read();
  if (decoded.isNull() || qint64(decoded.width()) * decoded.height() > kLargestPicturePixels) {
    return {};
  }
  const DecodePlan plan = planDecode(sizeKnown ? original : decoded.size(), target);
  const QImage scaled =
      plan.scaledSize == decoded.size()
          ? decoded
          : decoded.scaled(plan.scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return shapedPicture(plan.clip == scaled.rect() ? scaled : scaled.copy(plan.clip), plan);
}

bool isOpaqueInside(const QImage& decoded) {
  return decoded.text(QLatin1StringView(kOpaqueInsideText)) == u'1';
}

}  // namespace zelvo
