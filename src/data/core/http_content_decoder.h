#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

#include "data/core/inflater.h"

namespace zelvo {

// Decodes a response body of Content-Encoding gzip or deflate (zlib-wrapped or raw) piece by
// piece, as it arrives from the transport; any other coding
// passes through unchanged. A body that does not decode, stops before its end, or grows far
// beyond what arrived (past kFreeBytes of output, more than kMaxRatio times the bytes that went
// in) throws HttpProtocolError: such a body is a decompression bomb, not an answer.
class HttpContentDecoder {
 public:
  static constexpr qint64 kFreeBytes = qint64(10) * 1024 * 1024;
  static constexpr qint64 kMaxRatio = 40;

  // `encoding` is the response's Content-Encoding.
  explicit HttpContentDecoder(const QByteArray& encoding);

  QByteArray decode(QByteArray encoded);
  // Call once the whole body went in: throws when the coded stream did not end.
  void finish();

 private:
  QByteArray decoded_;
  std::optional<Inflater> inflater_;  // none when the body passes through
};

}  // namespace zelvo
