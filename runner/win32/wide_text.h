#pragma once

#include <string>
#include <vector>

namespace zelvo::runner::win32 {

// The UTF-8 form of a zero-terminated UTF-16 text, converted strictly: null and any text that is
// not valid UTF-16 (an unpaired surrogate) give the empty string. Only the first 32,767 units
// count, the most a Windows command line holds; a cut through a surrogate pair leaves half of it,
// so such a text is empty too.
std::string wideToUtf8(const wchar_t* text);

// The arguments of `commandLine` after the program name, split by the system's rules, each
// converted by wideToUtf8: one entry per argument in order, so an argument that cannot be converted
// is an empty one in its place. Empty when the line cannot be split.
std::vector<std::string> utf8ArgumentsOf(const wchar_t* commandLine);

// utf8ArgumentsOf the process's own command line.
std::vector<std::string> commandLineArgumentsUtf8();

}  // namespace zelvo::runner::win32
