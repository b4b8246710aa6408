#include "shared/l10n/text_direction.h"

#include <QChar>

namespace zelvo {

namespace {

bool isRightToLeft(char32_t code) {
  return (code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF) ||
         (code >= 0xFE70 && code <= 0xFEFF);
}

bool isLeftToRight(char32_t code) {
  return (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z') ||
         (code >= 0x00C0 && code <= 0x024F && code != 0x00D7 && code != 0x00F7) ||
         (code >= 0x0370 && code <= 0x052F) || (code >= 0x1E00 && code <= 0x1FFF) ||
         (code >= 0x3040 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF);
}

}  // namespace

std::optional<Qt::LayoutDirection> zvDirectionOf(QStringView text) {
  for (qsizetype index = 0; index < text.size(); ++index) {
    char32_t code = text[index].unicode();
    if (QChar::isHighSurrogate(code) && index + 1 < text.size() &&
        text[index + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(text[index], text[index + 1]);
      ++index;
    }
    if (isRightToLeft(code)) {
      return Qt::RightToLeft;
    }
    if (isLeftToRight(code)) {
      return Qt::LeftToRight;
    }
  }
  return std::nullopt;
}

QString isolated(const QString& text) {
  return QChar(0x2068) + text + QChar(0x2069);
}

}  // namespace zelvo
