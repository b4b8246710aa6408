#pragma once

#include <QByteArrayView>
#include <QString>

namespace zelvo {

// Helpers for reading UTF-8 text piece by piece without decoding all of it. When every delimiter
// looked for is ASCII, slicing the bytes at delimiters and decoding only the kept pieces gives the
// same texts as decoding the whole text first: an ASCII byte is never part of a multi-byte
// sequence.

// The bytes without white space (as `trimmed` knows it) at either end. Only well-formed sequences
// count as white space; malformed bytes are kept, to become U+FFFD when decoded.
QByteArrayView trimmedUtf8(QByteArrayView bytes);

// The bytes as text, each malformed sequence replaced by U+FFFD.
inline QString decodeUtf8(QByteArrayView bytes) {
  return QString::fromUtf8(bytes);
}

}  // namespace zelvo
