#include "data/core/stable_id_hash.h"

#include <array>

namespace zelvo {

StableIdHash& StableIdHash::addNumber(int value) {
  std::array<char16_t, 12> digits{};
  size_t start = digits.size();
  const bool negative = value < 0;
  // Unsigned, so that the smallest int negates without overflow.
  unsigned magnitude = negative ? 0U - unsigned(value) : unsigned(value);
  do {
    digits[--start] = char16_t(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) {
    digits[--start] = u'-';
  }
  return add(QStringView(digits.data() + start, qsizetype(digits.size() - start)));
}

StableIdHash::Digits::Digits(std::uint64_t hash) {
  // The hash read as a signed 64-bit number, in hexadecimal, left-padded with "0" to at least
  // sixteen characters (the padding goes before a minus sign).
  constexpr qsizetype kWidth = 16;
  const bool negative = (hash >> 63) != 0;
  std::uint64_t magnitude = negative ? ~hash + 1 : hash;
  do {
    chars_[size_t(--start_)] = u"0123456789abcdef"[magnitude % 16];
    magnitude /= 16;
  } while (magnitude != 0);
  if (negative) {
    chars_[size_t(--start_)] = u'-';
  }
  while (kSize - start_ < kWidth) {
    chars_[size_t(--start_)] = u'0';
  }
}

}  // namespace zelvo
