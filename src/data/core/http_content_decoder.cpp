/*
 * Feeds body pieces through an optional Inflater, whose callback collects the output in decoded_
 * for decode() to hand back. Without an inflater the pieces are returned as they came. The
 * inflater's FormatError leaves here as HttpProtocolError.
 */
#include "data/core/http_content_decoder.h"

#include <QString>
#include <utility>

#include "core/failure/transport_error.h"

namespace zelvo {

namespace {

[[noreturn]] void undecodable() {
  throw HttpProtocolError(QStringLiteral("The response body cannot be decompressed"));
}

std::optional<InflateFormat> formatOf(const QByteArray& encoding) {
  // The whole value must match one coding: a list such as "gzip, br" gives none and passes
  // through.
  const QByteArray coding = encoding.trimmed().toLower();
  if (coding == "gzip" || coding == "x-gzip") {
    return InflateFormat::gzip;
  }
  if (coding == "deflate") {
    return InflateFormat::deflate;
  }
  return std::nullopt;
}

}  // namespace

HttpContentDecoder::HttpContentDecoder(const QByteArray& encoding) {
  if (const std::optional<InflateFormat> format = formatOf(encoding)) {
    // The callback holds this, so the decoder must stay at one address while in use.
    inflater_.emplace(*format, InflateLimit{.freeBytes = kFreeBytes, .maxRatio = kMaxRatio},
                      [this](QByteArrayView bytes) { decoded_.append(bytes); });
  }
}

QByteArray HttpContentDecoder::decode(QByteArray encoded) {
  if (!inflater_) {
    return encoded;
  }
  try {
    inflater_->feed(encoded);
  } catch (const FormatError&) {
    undecodable();
  }
  return std::exchange(decoded_, {});
}

void HttpContentDecoder::finish() {
  // An empty body has nothing to decode, whatever its coding says.
  if (!inflater_ || inflater_->inputBytes() == 0) {
    return;
  }
  try {
    inflater_->finish();
  } catch (const FormatError&) {
    undecodable();
  }
}

}  // namespace zelvo
