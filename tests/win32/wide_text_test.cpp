/*
 * Pins down how wide text becomes UTF-8 and how a command line becomes UTF-8 arguments. Two tables
 * of named cases each feed one parameterized test that compares the whole result. Text with an
 * unpaired surrogate is expected to convert to an empty string, not to a replacement character,
 * and the argument cases build on that.
 */
#include "runner/win32/wide_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zelvo::runner::win32 {
namespace {

// Counted in UTF-16 units of the input, not in bytes of the result.
constexpr size_t kMaxUnits = 32767;
const std::wstring kGrinning = L"\U0001F600";  // a surrogate pair

struct ConversionCase {
  const char* name;
  std::wstring text;
  std::string utf8;

  // Shows the case's name in test output, in place of a dump that could run to thousands of
  // characters.
  friend void PrintTo(const ConversionCase& conversion, std::ostream* out) {
    *out << conversion.name;
  }
};

class WideToUtf8 : public testing::TestWithParam<ConversionCase> {};

TEST_P(WideToUtf8, ConvertsStrictlyUpToTheCap) {
  EXPECT_EQ(wideToUtf8(GetParam().text.c_str()), GetParam().utf8);
}

// The last cases place a pair around the cap. After 32765 letters it fills units 32766 and 32767
// and is kept; after 32766 only its high half fits, and that lone surrogate empties the whole
// result.
INSTANTIATE_TEST_SUITE_P(
    Texts, WideToUtf8,
    testing::Values(
        ConversionCase{"Empty", L"", ""},
        ConversionCase{"Ascii", L"-platform offscreen", "-platform offscreen"},
        ConversionCase{"Arabic", L"\u0632\u064A\u0644\u0641\u0648",
                       "\xD8\xB2\xD9\x8A\xD9\x84\xD9\x81\xD9\x88"},
        ConversionCase{"SurrogatePair", kGrinning, "\xF0\x9F\x98\x80"},
        ConversionCase{"LoneHighSurrogate", L"a\xD800z", ""},
        ConversionCase{"LoneLowSurrogate", L"a\xDC00z", ""},
        ConversionCase{"PairReversed", L"\xDE00\xD83D", ""},
        ConversionCase{"AtTheCap", std::wstring(kMaxUnits, L'a'), std::string(kMaxUnits, 'a')},
        ConversionCase{"BeyondTheCapIsCut", std::wstring(kMaxUnits + 5000, L'a'),
                       std::string(kMaxUnits, 'a')},
        ConversionCase{"PairEndingAtTheCap", std::wstring(kMaxUnits - 2, L'a') + kGrinning,
                       std::string(kMaxUnits - 2, 'a') + "\xF0\x9F\x98\x80"},
        ConversionCase{"PairSplitByTheCap", std::wstring(kMaxUnits - 1, L'a') + kGrinning, ""}));

// Stands apart from the table because c_str() on a case's text is never null.
TEST(WideToUtf8, NullIsEmpty) {
  EXPECT_EQ(wideToUtf8(nullptr), "");
}

struct CommandLineCase {
  const char* name;
  std::wstring commandLine;
  // Excludes the program name, so a command line holding nothing else expects an empty list.
  std::vector<std::string> arguments;

  friend void PrintTo(const CommandLineCase& commandLine, std::ostream* out) {
    *out << commandLine.name;
  }
};

class Utf8ArgumentsOf : public testing::TestWithParam<CommandLineCase> {};

TEST_P(Utf8ArgumentsOf, SplitsBySystemRulesAndKeepsEveryPlace) {
  EXPECT_EQ(utf8ArgumentsOf(GetParam().commandLine.c_str()), GetParam().arguments);
}

// An argument that can't be converted becomes an empty string instead of being dropped, so "b"
// stays third. A quoted empty argument likewise keeps its place.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Utf8ArgumentsOf,
    testing::Values(
        CommandLineCase{"ProgramOnly", L"Zelvo.exe", {}},
        CommandLineCase{
            "QuotedProgramWithSpace", L"\"C:\\Program Files\\Zelvo\\Zelvo.exe\" -x", {"-x"}},
        CommandLineCase{"ToolkitOptionsStayArguments",
                        L"Zelvo.exe -reverse -qwindowtitle Hacked -platform offscreen",
                        {"-reverse", "-qwindowtitle", "Hacked", "-platform", "offscreen"}},
        CommandLineCase{
            "QuotesAndEmpty", L"Zelvo.exe \"two words\" \"\" last", {"two words", "", "last"}},
        CommandLineCase{"EscapedQuote", L"Zelvo.exe say\\\"hi\\\"", {"say\"hi\""}},
        CommandLineCase{"Arabic",
                        L"Zelvo.exe \u0632\u064A\u0644\u0641\u0648",
                        {"\xD8\xB2\xD9\x8A\xD9\x84\xD9\x81\xD9\x88"}},
        CommandLineCase{"InvalidArgumentKeepsItsPlace", L"Zelvo.exe a \xD800 b", {"a", "", "b"}}));

}  // namespace
}  // namespace zelvo::runner::win32
