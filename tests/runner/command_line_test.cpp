#include "runner/command_line.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zelvo::runner {
namespace {

TEST(ArgumentsAfterProgramName, DropsTheProgramNameAndDecodesUtf8) {
  const char* argv[] = {"zelvo", "--flag", "قناة", ""};
  EXPECT_EQ(argumentsAfterProgramName(4, argv), (QStringList{u"--flag"_s, u"قناة"_s, QString()}));
  EXPECT_TRUE(argumentsAfterProgramName(1, argv).isEmpty());
}

TEST(ArgumentsAfterProgramName, InvalidUtf8BecomesEmptyAndKeepsItsPlace) {
  const char* argv[] = {"zelvo", "a", "bad\xff\xfe", "\xed\xa0\x80", "z"};
  EXPECT_EQ(argumentsAfterProgramName(5, argv),
            (QStringList{u"a"_s, QString(), QString(), u"z"_s}));
}

}  // namespace
}  // namespace zelvo::runner
