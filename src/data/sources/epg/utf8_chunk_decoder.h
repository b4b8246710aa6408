#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

namespace zelvo {

// Decodes UTF-8 that arrives in chunks as the same bytes in one piece would decode: a sequence
// split between two chunks is decoded whole, every malformed sequence becomes U+FFFD, and a byte
// order mark is dropped only at the very start of the text (anywhere else it is U+FEFF).
class Utf8ChunkDecoder {
 public:
  QString decode(QByteArrayView bytes);
  // The bytes still held back after the last chunk, as text.
  QString finish();

 private:
  // Takes from the front of `bytes` what completes the held-back sequence, at most 3 bytes, and
  // decodes that sequence once it is complete or broken off; the rest of `bytes` is returned.
  QByteArrayView completePending(QByteArrayView bytes, QString& text);
  // Decodes bytes that end with no sequence cut off.
  QString decodeWhole(QByteArrayView bytes);

  QByteArray pending_;  // the start of a sequence cut off at the end of the last chunk
  bool atStart_ = true;
  QStringDecoder afterStart_{QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                       QStringDecoder::Flag::Stateless};
};

}  // namespace zelvo
