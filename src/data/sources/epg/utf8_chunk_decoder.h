#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zelvo {

// Decodes UTF-8 that arrives in chunks: a sequence split between two chunks is decoded whole, and
// every malformed sequence becomes U+FFFD.
class Utf8ChunkDecoder {
 public:
  QString decode(QByteArrayView bytes);
  // The bytes still held back after the last chunk, as text.
  QString finish();

 private:
  QByteArray pending_;
};

}  // namespace zelvo
