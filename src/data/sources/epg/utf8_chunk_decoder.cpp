#include "data/sources/epg/utf8_chunk_decoder.h"

namespace zelvo {

namespace {

// The length a lead byte announces, or 1 for anything that does not start a longer sequence.
qsizetype announcedLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) {
    return 4;
  }
  if (lead >= 0xE0) {
    return lead <= 0xEF ? 3 : 1;
  }
  return lead >= 0xC2 ? 2 : 1;
}

bool isContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where the sequence cut off at the end of `bytes` begins; the size when none is cut off.
qsizetype incompleteTailStart(QByteArrayView bytes) {
  const qsizetype size = bytes.size();
  for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
    const char byte = bytes[size - back];
    if (!isContinuation(byte)) {
      return announcedLength(static_cast<unsigned char>(byte)) > back ? size - back : size;
    }
  }
  return size;
}

}  // namespace

QString Utf8ChunkDecoder::decode(QByteArrayView bytes) {
  QString text;
  const QByteArrayView rest = completePending(bytes, text);
  const qsizetype cut = incompleteTailStart(rest);
  text += decodeWhole(rest.first(cut));
  pending_.append(rest.sliced(cut));
  return text;
}

QByteArrayView Utf8ChunkDecoder::completePending(QByteArrayView bytes, QString& text) {
  if (pending_.isEmpty()) {
    return bytes;
  }
  const qsizetype missing =
      announcedLength(static_cast<unsigned char>(pending_[0])) - pending_.size();
  qsizetype taken = 0;
  while (taken < missing && taken < bytes.size() && isContinuation(bytes[taken])) {
    ++taken;
  }
  pending_.append(bytes.first(taken));
  if (taken == missing || taken < bytes.size()) {
    text = decodeWhole(pending_);
    pending_.clear();
  }
  return bytes.sliced(taken);
}

QString Utf8ChunkDecoder::decodeWhole(QByteArrayView bytes) {
  if (bytes.isEmpty()) {
    return {};
  }
  if (atStart_) {
    atStart_ = false;
    return QString::fromUtf8(bytes);  // drops a leading byte order mark
  }
  return afterStart_.decode(bytes);
}

QString Utf8ChunkDecoder::finish() {
  QString text = decodeWhole(pending_);
  pending_.clear();
  return text;
}

}  // namespace zelvo
