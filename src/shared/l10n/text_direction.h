#pragma once

#include <QStringView>
#include <Qt>
#include <optional>

namespace zelvo {

// The reading direction of a text from its first strong character: right to left for Hebrew,
// Arabic and the Arabic presentation forms, left to right for Latin, Greek, Cyrillic, Latin
// Extended Additional, Greek Extended, kana, CJK and Hangul; none when no character is strong.
// Digits, punctuation, spaces, symbols, emoji and all code points above U+FFFF are skipped.
std::optional<Qt::LayoutDirection> zvDirectionOf(QStringView text);

}  // namespace zelvo
