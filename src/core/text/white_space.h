#pragma once

#include <QString>
#include <QStringView>

namespace zelvo {

// White space as the category-name pattern knows it (`\s`): the ASCII controls 9 to 13, the
// space, the Unicode space separators, the line and paragraph separators and the byte order mark.
constexpr bool isPatternSpace(char16_t c) {
  if (c < 0x80) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
  }
  switch (c) {
    case u'\u00A0':
    case u'\u1680':
    case u'\u2028':
    case u'\u2029':
    case u'\u202F':
    case u'\u205F':
    case u'\u3000':
    case u'\uFEFF':
      return true;
    default:
      return c >= u'\u2000' && c <= u'\u200A';
  }
}

// White space that trimming a text removes: the pattern's white space and NEL (U+0085).
constexpr bool isTrimmedSpace(char16_t c) {
  return c == u'\u0085' || isPatternSpace(c);
}

// The text without white space (as trimming knows it) at either end.
inline QStringView trimmed(QStringView text) {
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && isTrimmedSpace(text[start].unicode())) {
    ++start;
  }
  while (end > start && isTrimmedSpace(text[end - 1].unicode())) {
    --end;
  }
  return text.sliced(start, end - start);
}

// The same for a QString; shares the original when there is nothing to trim, the common case.
inline QString trimmed(const QString& text) {
  const QStringView view = trimmed(QStringView(text));
  return view.size() == text.size() ? text : view.toString();
}

}  // namespace zelvo
