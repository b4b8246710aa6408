#include "data/core/ids.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <array>
#include <string_view>

#include "core/text/white_space.h"
#include "data/core/stable_id_hash.h"

namespace zelvo {

namespace {

bool isAsciiWordChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_';
}

char16_t asciiLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// Whether `word` (lower case) occurs at `pos`, ignoring the case of ASCII letters only.
bool hasLiteralAt(QStringView text, qsizetype pos, std::u16string_view word) {
  if (text.size() - pos < qsizetype(word.size())) {
    return false;
  }
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (asciiLower(text[pos + qsizetype(i)].unicode()) != word[i]) {
      return false;
    }
  }
  return true;
}

qsizetype skipPatternSpace(QStringView text, qsizetype pos) {
  while (pos < text.size() && isPatternSpace(text[pos].unicode())) {
    ++pos;
  }
  return pos;
}

// "18" at the start of a word, optional white space, then "+".
bool hasEighteenPlusAt(QStringView text, qsizetype pos) {
  if (!hasLiteralAt(text, pos, u"18")) {
    return false;
  }
  if (pos > 0 && isAsciiWordChar(text[pos - 1].unicode())) {
    return false;
  }
  const qsizetype after = skipPatternSpace(text, pos + 2);
  return after < text.size() && text[after] == u'+';
}

// "+", optional white space, then "18" at the end of a word.
bool hasPlusEighteenAt(QStringView text, qsizetype pos) {
  if (text[pos] != u'+') {
    return false;
  }
  const qsizetype digits = skipPatternSpace(text, pos + 1);
  if (!hasLiteralAt(text, digits, u"18")) {
    return false;
  }
  const qsizetype after = digits + 2;
  return after == text.size() || !isAsciiWordChar(text[after].unicode());
}

}  // namespace

QString stableId(QStringView text) {
  return StableIdHash::Digits(StableIdHash().add(text).value()).view().toString();
}

QString newId() {
  std::array<quint32, 4> words{};
  QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
  const QByteArray bytes(reinterpret_cast<const char*>(words.data()), sizeof(words));
  return QString::fromLatin1(bytes.toHex());
}

bool looksAdult(QStringView name) {
  // The alternatives of the pattern
  //   adult|xxx|porn|\b18\s*\+|\+\s*18\b|for adults|للكبار|إباحي
  // matched without regard to the case of Latin letters, with ASCII word boundaries. "for
  // adults" needs no test of its own: any text containing it also contains "adult".
  constexpr std::array<std::u16string_view, 5> kWords = {u"adult", u"xxx", u"porn", u"للكبار",
                                                         u"إباحي"};
  for (qsizetype pos = 0; pos < name.size(); ++pos) {
    for (const std::u16string_view word : kWords) {
      if (hasLiteralAt(name, pos, word)) {
        return true;
      }
    }
    if (hasEighteenPlusAt(name, pos) || hasPlusEighteenAt(name, pos)) {
      return true;
    }
  }
  return false;
}

}  // namespace zelvo
