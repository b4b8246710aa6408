#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QStringView>
#include <string_view>
#include <type_traits>

namespace zelvo {

// Comparisons of playlist texts with lower-case ASCII names, for UTF-8 bytes (QByteArrayView) and
// UTF-16 texts (QStringView) alike. Only ASCII letters fold: a text holding anything else never
// matches, so callers that must fold other letters test `isAscii` first.

namespace ascii_text {

inline unsigned char codeUnit(char c) {
  return static_cast<unsigned char>(c);
}

inline char16_t codeUnit(QChar c) {
  return c.unicode();
}

}  // namespace ascii_text

template <typename Text>
bool isAscii(Text text) {
  for (const auto c : text) {
    if (ascii_text::codeUnit(c) >= 0x80) {
      return false;
    }
  }
  return true;
}

// Whether `text` is `lower`, ignoring the case of ASCII letters.
template <typename Text>
bool equalsIgnoringAsciiCase(Text text, std::string_view lower) {
  if (text.size() != qsizetype(lower.size())) {
    return false;
  }
  for (size_t at = 0; at < lower.size(); ++at) {
    const auto c = ascii_text::codeUnit(text[qsizetype(at)]);
    using Unit = std::remove_const_t<decltype(c)>;
    if ((c >= 'A' && c <= 'Z' ? Unit(c - 'A' + 'a') : c) != Unit(lower[at])) {
      return false;
    }
  }
  return true;
}

// Whether `text` starts with `lower`, ignoring the case of ASCII letters.
template <typename Text>
bool startsWithIgnoringAsciiCase(Text text, std::string_view lower) {
  return text.size() >= qsizetype(lower.size()) &&
         equalsIgnoringAsciiCase(text.first(qsizetype(lower.size())), lower);
}

}  // namespace zelvo
