#include "shared/l10n/message_text.h"

namespace zelvo::l10n {

QString fillPattern(std::u16string_view pattern, std::initializer_list<QString> arguments) {
  QString text;
  text.reserve(static_cast<qsizetype>(pattern.size()));
  std::size_t position = 0;
  while (position < pattern.size()) {
    const char16_t unit = pattern[position];
    const bool doubled = position + 1 < pattern.size() && pattern[position + 1] == unit;
    if ((unit == u'{' || unit == u'}') && doubled) {
      text.append(QChar(unit));
      position += 2;
      continue;
    }
    if (unit != u'{') {
      text.append(QChar(unit));
      ++position;
      continue;
    }
    const std::size_t close = pattern.find(u'}', position);
    if (close == std::u16string_view::npos) {
      break;
    }
    std::size_t index = 0;
    for (std::size_t digit = position + 1; digit < close; ++digit) {
      index = index * 10 + static_cast<std::size_t>(pattern[digit] - u'0');
    }
    if (index < arguments.size()) {
      text.append(*(arguments.begin() + index));
    }
    position = close + 1;
  }
  return text;
}

}  // namespace zelvo::l10n
