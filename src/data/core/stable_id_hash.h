#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

#include "data/models/utf8_text.h"

namespace zelvo {

// The hash behind `stableId` (64-bit FNV-1a over UTF-16 code units), fed piece by piece so that a
// hash input never has to be joined into one text first, and the id written from it.
class StableIdHash {
 public:
  StableIdHash& add(QStringView text) {
    for (const QChar c : text) {
      mix(c.unicode());
    }
    return *this;
  }

  StableIdHash& add(char16_t c) {
    mix(c);
    return *this;
  }

  // The number in decimal.
  StableIdHash& addNumber(int value);

  std::uint64_t value() const { return hash_; }

  // The id exactly as `stableId` writes it.
  static Utf8Text idOf(std::uint64_t hash) { return Digits(hash).view(); }

  // The same id as characters on the stack, for hashing it into another id.
  class Digits {
   public:
    explicit Digits(std::uint64_t hash);
    QStringView view() const { return QStringView(chars_.data() + start_, kSize - start_); }

   private:
    static constexpr qsizetype kSize = 17;  // a sign and sixteen hexadecimal digits
    std::array<char16_t, kSize> chars_{};
    qsizetype start_ = kSize;
  };

 private:
  void mix(char16_t c) {
    hash_ ^= c;
    hash_ *= 0x100000001b3ULL;
  }

  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace zelvo
