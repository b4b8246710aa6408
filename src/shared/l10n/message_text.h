#pragma once

#include <QString>
#include <initializer_list>
#include <string_view>

namespace zelvo::l10n {

// Fills a message pattern: "{0}", "{1}" … are replaced by the arguments in that order and "{{"
// and "}}" stand for literal braces. The patterns are written by the catalogue generator, which
// has checked every placeholder; a placeholder without an argument is left out.
QString fillPattern(std::u16string_view pattern, std::initializer_list<QString> arguments);

}  // namespace zelvo::l10n
