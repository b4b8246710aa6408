#include "data/core/utf8_bytes.h"

#include "core/text/white_space.h"

namespace zelvo {
namespace {

bool isContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The code point of the well-formed two- or three-byte sequence that fills `bytes` exactly; -1
// otherwise. White space never needs four bytes.
char32_t codePointOf(QByteArrayView bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  const auto low = [&](qsizetype at) { return static_cast<char32_t>(bytes[at] & 0x3F); };
  if (bytes.size() == 2) {
    if ((lead & 0xE0) == 0xC0 && isContinuation(bytes[1])) {
      const char32_t point = ((lead & 0x1F) << 6) | low(1);
      return point >= 0x80 ? point : char32_t(-1);
    }
    return char32_t(-1);
  }
  if ((lead & 0xF0) == 0xE0 && isContinuation(bytes[1]) && isContinuation(bytes[2])) {
    const char32_t point = ((lead & 0x0F) << 12) | (low(1) << 6) | low(2);
    return point >= 0x800 ? point : char32_t(-1);
  }
  return char32_t(-1);
}

bool isSpaceSequence(QByteArrayView bytes) {
  const char32_t point = codePointOf(bytes);
  return point <= 0xFFFF && isTrimmedSpace(static_cast<char16_t>(point));
}

// An ASCII byte is a character of its own, and no multi-byte sequence starts or ends with one.
// Nearly every text starts and ends with one, so it is tested first.
qsizetype asciiSpace(char byte) {
  return isTrimmedSpace(static_cast<unsigned char>(byte)) ? 1 : 0;
}

enum class Edge { start, end };

// The length of the white space character at that edge of `bytes`, or 0.
template <Edge edge>
qsizetype spaceAt(QByteArrayView bytes) {
  if (bytes.isEmpty()) {
    return 0;
  }
  const char outer = edge == Edge::start ? bytes.front() : bytes.back();
  if (static_cast<unsigned char>(outer) < 0x80) {
    return asciiSpace(outer);
  }
  for (qsizetype length = 2; length <= 3 && length <= bytes.size(); ++length) {
    if (isSpaceSequence(edge == Edge::start ? bytes.first(length) : bytes.last(length))) {
      return length;
    }
  }
  return 0;
}

}  // namespace

QByteArrayView trimmedUtf8(QByteArrayView bytes) {
  for (qsizetype length = spaceAt<Edge::start>(bytes); length > 0;
       length = spaceAt<Edge::start>(bytes)) {
    bytes = bytes.sliced(length);
  }
  for (qsizetype length = spaceAt<Edge::end>(bytes); length > 0;
       length = spaceAt<Edge::end>(bytes)) {
    bytes.chop(length);
  }
  return bytes;
}

}  // namespace zelvo
