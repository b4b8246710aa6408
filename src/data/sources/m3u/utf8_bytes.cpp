#include "data/sources/m3u/utf8_bytes.h"

#include "data/core/white_space.h"

namespace zelvo {
namespace {

bool isContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The code point of the well-formed one-, two- or three-byte sequence that fills `bytes`
// exactly; -1 otherwise. White space never needs four bytes.
char32_t codePointOf(QByteArrayView bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  const auto low = [&](qsizetype at) { return static_cast<char32_t>(bytes[at] & 0x3F); };
  switch (bytes.size()) {
    case 1:
      return lead < 0x80 ? lead : char32_t(-1);
    case 2:
      if ((lead & 0xE0) == 0xC0 && isContinuation(bytes[1])) {
        const char32_t point = ((lead & 0x1F) << 6) | low(1);
        return point >= 0x80 ? point : char32_t(-1);
      }
      return char32_t(-1);
    default:
      if ((lead & 0xF0) == 0xE0 && isContinuation(bytes[1]) && isContinuation(bytes[2])) {
        const char32_t point = ((lead & 0x0F) << 12) | (low(1) << 6) | low(2);
        return point >= 0x800 ? point : char32_t(-1);
      }
      return char32_t(-1);
  }
}

bool isSpaceSequence(QByteArrayView bytes) {
  const char32_t point = codePointOf(bytes);
  return point <= 0xFFFF && isTrimmedSpace(static_cast<char16_t>(point));
}

// The length of the white space character that starts `bytes`, or 0.
qsizetype leadingSpace(QByteArrayView bytes) {
  for (qsizetype length = 1; length <= 3 && length <= bytes.size(); ++length) {
    if (isSpaceSequence(bytes.first(length))) {
      return length;
    }
  }
  return 0;
}

// The length of the white space character that ends `bytes`, or 0.
qsizetype trailingSpace(QByteArrayView bytes) {
  for (qsizetype length = 1; length <= 3 && length <= bytes.size(); ++length) {
    if (isSpaceSequence(bytes.last(length))) {
      return length;
    }
  }
  return 0;
}

}  // namespace

QByteArrayView trimmedStartUtf8(QByteArrayView bytes) {
  for (qsizetype length = leadingSpace(bytes); length > 0; length = leadingSpace(bytes)) {
    bytes = bytes.sliced(length);
  }
  return bytes;
}

QByteArrayView trimmedUtf8(QByteArrayView bytes) {
  bytes = trimmedStartUtf8(bytes);
  for (qsizetype length = trailingSpace(bytes); length > 0; length = trailingSpace(bytes)) {
    bytes.chop(length);
  }
  return bytes;
}

}  // namespace zelvo
