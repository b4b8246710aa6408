#include "shared/images/picture_request.h"

#include <QByteArray>
#include <QStringList>
#include <cmath>

#include "shared/design/picture_id_fields.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr int kLargestSide = 16384;
constexpr qreal kLargestRadius = 8192;
constexpr qreal kLargestSigma = 256;
constexpr auto kBase64Options = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
constexpr Qt::Alignment kAlignmentMask = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask;

std::optional<PictureFit> fitFrom(const QString& text) {
  if (text == u"cover"_s) {
    return PictureFit::cover;
  }
  if (text == u"contain"_s) {
    return PictureFit::contain;
  }
  return std::nullopt;
}

std::optional<Qt::Alignment> alignmentFrom(const QString& text) {
  bool ok = false;
  const uint value = text.toUInt(&ok, 16);
  if (!ok || (value & ~uint(kAlignmentMask)) != 0) {
    return std::nullopt;
  }
  return Qt::Alignment::fromInt(int(value));
}

std::optional<QString> sourceFrom(const QString& text) {
  const auto decoded = QByteArray::fromBase64Encoding(
      text.toLatin1(), kBase64Options | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.isEmpty()) {
    return std::nullopt;
  }
  return QString::fromUtf8(decoded.decoded);
}

}  // namespace

QString PictureRequest::id() const {
  return QString::number(generation) + u'/' + QString::number(target.box.width()) + u'x' +
         QString::number(target.box.height()) + u'/' +
         (target.fit == PictureFit::cover ? u"cover"_s : u"contain"_s) + u'/' +
         QString::number(target.alignment.toInt(), 16) + u'/' +
         QString::number(target.radius, 'g', 10) + u'/' +
         QString::number(target.blurSigma, 'g', 10) + u'/' +
         QString::fromLatin1(source.toUtf8().toBase64(kBase64Options));
}

std::optional<PictureRequest> PictureRequest::fromId(const QString& id) {
  const QStringList parts = id.split(u'/');
  if (parts.size() != 7) {
    return std::nullopt;
  }
  bool generationOk = false;
  const quint64 generation = parts[0].toULongLong(&generationOk);
  const std::optional<QSize> box = sizeField(parts[1], kLargestSide);
  const std::optional<PictureFit> fit = fitFrom(parts[2]);
  const std::optional<Qt::Alignment> alignment = alignmentFrom(parts[3]);
  const std::optional<qreal> radius = numberField(parts[4], kLargestRadius, true);
  const std::optional<qreal> sigma = numberField(parts[5], kLargestSigma, true);
  const std::optional<QString> source = sourceFrom(parts[6]);
  if (!generationOk || !box || !fit || !alignment || !radius || !sigma || !source) {
    return std::nullopt;
  }
  return PictureRequest{.generation = generation,
                        .source = *source,
                        .target = PictureTarget{.box = *box,
                                                .fit = *fit,
                                                .alignment = *alignment,
                                                .radius = *radius,
                                                .blurSigma = *sigma}};
}

}  // namespace zelvo
