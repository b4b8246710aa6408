/*
 * Checks how subtitle cues become lines with a direction each, and how size and style names become
 * a font size and a valid style. Both are tested as plain calls with no screen.
 */
#include "features/player/chrome/subtitle_lines.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr Qt::LayoutDirection kLtr = Qt::LeftToRight;
constexpr Qt::LayoutDirection kRtl = Qt::RightToLeft;

TEST(SubtitleLinesTest, SplitsTrimsAndGivesEachLineItsOwnDirection) {
  struct Case {
    const char* name;
    QStringList entries;
    // The direction for a line that has no letter to decide it.
    Qt::LayoutDirection ambient;
    std::vector<SubtitleLine> lines;
  };
  // Digits, punctuation and symbols do not decide: "- 42, نعم!" turns right to left at its first
  // Arabic letter, while "12:30" takes the ambient direction. Lines left empty after trimming are
  // dropped.
  const Case cases[] = {
      {"Arabic and English lines in one cue",
       {u"  مرحبا بكم\nWelcome back  "_s},
       kLtr,
       {{u"مرحبا بكم"_s, kRtl}, {u"Welcome back"_s, kLtr}}},
      {"every kind of line break, blank lines dropped",
       {u"One\r\nTwo\rThree\u2028Four\n\n   \n"_s, u""_s, u"Five"_s},
       kLtr,
       {{u"One"_s, kLtr},
        {u"Two"_s, kLtr},
        {u"Three"_s, kLtr},
        {u"Four"_s, kLtr},
        {u"Five"_s, kLtr}}},
      {"a line led by digits and punctuation reads by its first letter",
       {u"- 42, نعم!"_s, u"(10) OK"_s},
       kLtr,
       {{u"- 42, نعم!"_s, kRtl}, {u"(10) OK"_s, kLtr}}},
      {"a line without letters takes the ambient direction",
       {u"♪ ♪\n12:30"_s},
       kRtl,
       {{u"♪ ♪"_s, kRtl}, {u"12:30"_s, kRtl}}},
      {"nothing to show", {u" \n\t"_s}, kLtr, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(subtitleLines(test.entries, test.ambient), test.lines);
  }
}

TEST(SubtitleLinesTest, TheFontFollowsTheShorterSideOfTheBox) {
  // The factors are 0.036, 0.044 and 0.054 of the shorter side: 800 × 0.036 = 28.8 and 390 × 0.054
  // = 21.06.
  EXPECT_DOUBLE_EQ(subtitleFontSize(SubtitleSize::small, QSizeF(1280, 800)), 28.8);
  EXPECT_DOUBLE_EQ(subtitleFontSize(SubtitleSize::medium, QSizeF(1280, 800)), 35.2);
  EXPECT_DOUBLE_EQ(subtitleFontSize(SubtitleSize::large, QSizeF(390, 844)), 21.06);

  const SubtitleText text;
  EXPECT_DOUBLE_EQ(text.fontSize(u"large"_s, 1000, 500), 27);
  EXPECT_DOUBLE_EQ(text.fontSize(u"huge"_s, 1000, 500), 22) << "an unknown size is medium";
  EXPECT_EQ(text.styleName(u"box"_s), u"box"_s);
  // An unknown style falls back to the outline.
  EXPECT_EQ(text.styleName(u"glow"_s), u"outline"_s);
}

}  // namespace
}  // namespace zelvo
