#include "data/models/catalog_text.h"

#include "core/text/white_space.h"

namespace zelvo {
namespace {

bool isLineBreak(char16_t c) {
  return (c >= u'\n' && c <= u'\r') || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

bool isControl(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isDirectionControl(char16_t c) {
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// A character that the cleaning changes or drops.
bool needsCleaning(char16_t c) {
  return isControl(c) || isLineBreak(c) || isDirectionControl(c);
}

bool isClean(const QString& text) {
  for (const QChar c : text) {
    if (needsCleaning(c.unicode())) {
      return false;
    }
  }
  return true;
}

enum class Lines { joined, kept };

QString cleaned(const QString& text, Lines lines) {
  if (isClean(text)) {
    return trimmed(text);
  }
  QString result;
  result.reserve(text.size());
  for (qsizetype at = 0; at < text.size(); ++at) {
    const char16_t c = text[at].unicode();
    if (lines == Lines::kept && isLineBreak(c)) {
      // CR LF is one break.
      if (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') {
        ++at;
      }
      result.append(u'\n');
    } else if (c == u'\t' && lines == Lines::kept) {
      result.append(u' ');
    } else if (c == u'\t' || isLineBreak(c)) {
      // The whole run of white space around the break becomes one space.
      while (!result.isEmpty() && isPatternSpace(result.back().unicode())) {
        result.chop(1);
      }
      while (at + 1 < text.size() &&
             (isPatternSpace(text[at + 1].unicode()) || isLineBreak(text[at + 1].unicode()))) {
        ++at;
      }
      result.append(u' ');
    } else if (!isControl(c) && !isDirectionControl(c)) {
      result.append(QChar(c));
    }
  }
  return trimmed(result);
}

}  // namespace

QString catalogLine(const QString& text) {
  return cleaned(text, Lines::joined);
}

QString catalogProse(const QString& text) {
  return cleaned(text, Lines::kept);
}

}  // namespace zelvo
