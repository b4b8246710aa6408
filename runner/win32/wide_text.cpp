/*
 * Converts UTF-16 text from Windows to UTF-8 in two system calls, one for the size and one for the
 * bytes; the command line is split first and passes through the same conversion.
 */
#include "runner/win32/wide_text.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <shellapi.h>

#include <cwchar>

namespace zelvo::runner::win32 {
namespace {

constexpr size_t kMaxUnits = 0x7FFF;

}  // namespace

std::string wideToUtf8(const wchar_t* text) {
  if (text == nullptr) {
    return {};
  }
  const int units = static_cast<int>(wcsnlen(text, kMaxUnits));
  // The explicit length keeps the terminator out of the count. An empty text makes this call
  // return 0, so it leaves by the same exit as invalid text.
  const int bytes =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, units, nullptr, 0, nullptr, nullptr);
  if (bytes == 0) {
    return {};
  }
  std::string utf8(static_cast<size_t>(bytes), '\0');
  if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, units, utf8.data(), bytes, nullptr,
                          nullptr) == 0) {
    return {};
  }
  return utf8;
}

std::vector<std::string> utf8ArgumentsOf(const wchar_t* commandLine) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
  if (arguments == nullptr) {
    return {};
  }
  std::vector<std::string> utf8;
  for (int i = 1; i < count; ++i) {
    utf8.push_back(wideToUtf8(arguments[i]));
  }
  // The array and its strings are one allocation, freed only after the loop has converted them.
  LocalFree(arguments);
  return utf8;
}

std::vector<std::string> commandLineArgumentsUtf8() {
  return utf8ArgumentsOf(GetCommandLineW());
}

}  // namespace zelvo::runner::win32
