#include "shared/widgets/lists/list_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace zelvo::lists {
namespace {

TEST(ListMathTest, RowPartsStandFromBothEndsAndTheTitleTakesWhatIsLeft) {
  struct Case {
    const char* name;
    ListRowParts parts;
    ListRowLayout expected;
  };
  const Case cases[] = {
      {"title only", {.width = 360}, {.titleX = 16, .titleWidth = 328}},
      {"icon, value and chevron",
       {.width = 360, .start = 38, .value = 60, .chevron = true},
       {.startX = 16,
        .titleX = 68,
        .titleWidth = 170,
        .valueX = 252,
        .valueWidth = 60,
        .chevronX = 326}},
      {"a value over half the row stops at half",
       {.width = 360, .start = 38, .value = 500, .chevron = true},
       {.startX = 16,
        .titleX = 68,
        .titleWidth = 50,
        .valueX = 132,
        .valueWidth = 180,
        .chevronX = 326}},
      {"a switch after the value",
       {.width = 360, .start = 38, .value = 40, .trailing = 46},
       {.startX = 16,
        .titleX = 68,
        .titleWidth = 162,
        .valueX = 244,
        .valueWidth = 40,
        .trailingX = 298}},
      {"a narrow row never gives the title a negative width",
       {.width = 100, .start = 38, .value = 300, .chevron = true},
       {.startX = 16,
        .titleX = 68,
        .titleWidth = 0,
        .valueX = 2,
        .valueWidth = 50,
        .chevronX = 66}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(layoutListRow(test.parts), test.expected);
  }
}

// A 390 window's row: 244 between the icon and the chevron for the title and the value.
TEST(ListMathTest, TheTitleKeepsItsLineAndTheValueTakesWhatIsLeft) {
  struct Case {
    const char* name;
    double title;
    double value;
    double valueWidth;
  };
  const Case cases[] = {
      {"both fit", 100, 100, 100},
      {"the value gives way to the title", 130, 170, 100},
      {"the value stops at half the row", 10, 300, 180},
      {"a title too long for the line leaves the value a third", 400, 170, 244.0 / 3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const ListRowLayout layout = layoutListRow(
        {.width = 360, .start = 38, .title = test.title, .value = test.value, .chevron = true});
    EXPECT_DOUBLE_EQ(layout.valueWidth, test.valueWidth);
    EXPECT_DOUBLE_EQ(layout.titleWidth, 244 - 14 - test.valueWidth);
    EXPECT_DOUBLE_EQ(layout.valueX + layout.valueWidth, 312);
  }
}

TEST(ListMathTest, ALongerValueNeverMovesTheTitle) {
  double previousWidth = 1e9;
  for (const double value : {0.0, 50.0, 120.0, 180.0, 400.0, 4000.0}) {
    const ListRowLayout layout = layoutListRow({.width = 360, .start = 38, .value = value});
    EXPECT_EQ(layout.titleX, 68);
    EXPECT_LE(layout.valueWidth, 180);
    EXPECT_LE(layout.titleWidth, previousWidth);
    EXPECT_GE(layout.titleWidth, 360 - 16 - 38 - 14 - 14 - 180 - 16);
    previousWidth = layout.titleWidth;
  }
}

TEST(ListMathTest, RowsAreAtLeastSixtyHighAndPadTallerPartsByEight) {
  EXPECT_EQ(listRowHeight(0), 60);
  EXPECT_EQ(listRowHeight(38), 60);
  EXPECT_EQ(listRowHeight(44), 60);
  EXPECT_EQ(listRowHeight(50), 66);
}

TEST(ListMathTest, TheRingHoldsAsManyEightPixelDashesAsFitItsCircumference) {
  struct Case {
    double side;
    int count;
  };
  const Case cases[] = {{124, 48}, {40, 15}, {200, 78}, {1, 0}, {0, 0}, {-5, 0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.side);
    const DashedRing ring = dashedRing(test.side);
    EXPECT_EQ(ring.count, test.count);
    if (ring.count > 0) {
      EXPECT_DOUBLE_EQ(ring.radius, test.side / 2 - 0.5);
      EXPECT_DOUBLE_EQ(ring.sweep * 2 * ring.count, 2 * std::numbers::pi)
          << "dashes and gaps are equally long";
    }
  }
  EXPECT_NEAR(dashedRing(124).radius * dashedRing(124).sweep, 4, 0.05);
}

TEST(ListMathTest, TheEmblemBeatsTwiceAndRests) {
  struct Case {
    double loop;
    double scale;
  };
  const Case cases[] = {
      {0, 1},       {0.07, 1.09}, {0.14, 1.18}, {0.21, 1.09}, {0.28, 1}, {0.35, 1.06},
      {0.42, 1.12}, {0.49, 1.06}, {0.56, 1},    {0.8, 1},     {1, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.loop);
    EXPECT_NEAR(beatScale(test.loop), test.scale, 1e-9);
  }
}

TEST(ListMathTest, TheFavoriteRingSpreadsAndFadesOverTheFirstSeventyPercent) {
  struct Case {
    double value;
    double progress;
    bool shown;
  };
  const Case cases[] = {
      {0, 0, false}, {0.35, 0.5, true}, {0.7, 1, false}, {0.85, 1, false}, {1, 0, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.value);
    EXPECT_NEAR(favoriteRingProgress(test.value), test.progress, 1e-9);
    EXPECT_EQ(favoriteRingShown(favoriteRingProgress(test.value)), test.shown);
  }
  EXPECT_DOUBLE_EQ(favoriteRingScale(0), 0.6);
  EXPECT_DOUBLE_EQ(favoriteRingScale(0.5), 1.2);
  EXPECT_DOUBLE_EQ(favoriteRingOpacity(0), 0.9);
  EXPECT_DOUBLE_EQ(favoriteRingOpacity(0.5), 0.45);
}

TEST(ListMathTest, TheHeartPopsUpDownAndBackOvershootingEachStep) {
  struct Case {
    double value;
    double scale;
  };
  const Case cases[] = {{0, 1}, {0.3, 1.35}, {0.55, 0.9}, {1, 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.value);
    EXPECT_NEAR(favoritePopScale(test.value), test.scale, 1e-6);
  }
  double highest = 0;
  double lowest = 2;
  for (int step = 0; step <= 1000; ++step) {
    const double scale = favoritePopScale(step / 1000.0);
    highest = std::max(highest, scale);
    lowest = std::min(lowest, scale);
  }
  EXPECT_GT(highest, 1.35) << "the curve overshoots the peak";
  EXPECT_LT(lowest, 0.9) << "and the dip";
}

TEST(ListMathTest, ThePlayGlowIsTightAndStrongAtTheEndsAndSpreadOutAndGoneInTheMiddle) {
  struct Case {
    double loop;
    double opacity;
    double spread;
  };
  const Case cases[] = {
      {0, 0.55, 0}, {0.25, 0.275, 7}, {0.5, 0, 14}, {0.75, 0.275, 7}, {1, 0.55, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.loop);
    EXPECT_NEAR(playGlowOpacity(test.loop), test.opacity, 1e-9);
    EXPECT_NEAR(playGlowSpread(test.loop), test.spread, 1e-9);
  }
}

}  // namespace
}  // namespace zelvo::lists
