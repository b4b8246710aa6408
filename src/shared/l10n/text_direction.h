#pragma once

#include <QString>
#include <QStringView>
#include <Qt>
#include <optional>

namespace zelvo {

// The reading direction of a text from its first strong character: right to left for Hebrew,
// Arabic and the Arabic presentation forms, left to right for Latin, Greek, Cyrillic, Latin
// Extended Additional, Greek Extended, kana, CJK and Hangul; none when no character is strong.
// Digits, punctuation, spaces, symbols, emoji and all code points above U+FFFF are skipped, and
// so is whatever lies inside an isolate (U+2066, U+2067 or U+2068 up to its U+2069), as the
// bidirectional algorithm skips it when it finds a paragraph's direction.
std::optional<Qt::LayoutDirection> zvDirectionOf(QStringView text);

// `text` inside a first-strong isolate (U+2068 ... U+2069); empty for an empty text. A catalogue
// or user text set into a translated line goes in one: it reads in its own direction, cannot
// reorder the line around it, and leaves the line's direction to the line's own words.
QString zvIsolated(const QString& text);

}  // namespace zelvo
