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

// Where the sequence cut off at the end of `bytes` begins; the size when none is cut off.
qsizetype incompleteTailStart(QByteArrayView bytes) {
  const qsizetype size = bytes.size();
  for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(bytes[size - back]);
    if ((byte & 0xC0) != 0x80) {
      return announcedLength(byte) > back ? size - back : size;
    }
  }
  return size;
}

}  // namespace

QString Utf8ChunkDecoder::decode(QByteArrayView bytes) {
  QByteArrayView whole = bytes;
  if (!pending_.isEmpty()) {
    pending_.append(bytes);
    whole = pending_;
  }
  const qsizetype cut = incompleteTailStart(whole);
  QString text = QString::fromUtf8(whole.first(cut));
  pending_ = whole.sliced(cut).toByteArray();
  return text;
}

QString Utf8ChunkDecoder::finish() {
  QString text = QString::fromUtf8(pending_);
  pending_.clear();
  return text;
}

}  // namespace zelvo
