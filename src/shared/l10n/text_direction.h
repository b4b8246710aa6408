#pragma once

#include <QString>
#include <QStringView>
#include <Qt>
#include <optional>

namespace zelvo {

// The reading direction of a text from its first strong character: right to left for Hebrew,
// Arabic and the Arabic presentation forms, left to right for Latin, Greek, Cyrillic, Latin
// Extended Additional, Greek Extended, kana, CJK and Hangul; none when no character is strong.
// Digits, punctuation, spaces, symbols, emoji and all code points above U+FFFF are skipped.
std::optional<Qt::LayoutDirection> zvDirectionOf(QStringView text);

// A user's or the catalogue's text to set into a message, in a first-strong isolate (U+2068 …
// U+2069): it reads in its own direction, keeps its characters in their order, and leaves the
// message's quotation marks where the message's language puts them.
QString isolated(const QString& text);

}  // namespace zelvo
