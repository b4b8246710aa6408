#pragma once

#include <QString>

namespace zelvo {

// Texts of a catalogue (names, titles, descriptions) as every screen, search and the clipboard
// take them. Servers and playlists send what they like; the readers pass their texts through
// these once, so nothing downstream meets a control character or a stray direction change.
//
// Both drop the C0 and C1 controls and DEL, and the bidirectional embeddings, overrides and
// isolates (U+202A to U+202E, U+2066 to U+2069): opened inside a name and never closed, they
// would reorder the text around it. Both trim the result. Each gives the text itself, shared,
// when nothing changes.

// A name or title, on one line: a run of white space that holds a line break (CR, LF, VT, FF,
// NEL, U+2028, U+2029) or a tab becomes one space.
QString catalogLine(const QString& text);

// A description, which keeps its lines: CR LF, CR, VT, FF, NEL, U+2028 and U+2029 each become
// one LF, and a tab becomes a space.
QString catalogProse(const QString& text);

}  // namespace zelvo
