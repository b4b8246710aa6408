/*
 * Checks the arithmetic behind the progress visuals: how far a bar fills, how parts turn, and how
 * bars, a ping and a shimmer band move. The functions tested mostly take a position in a loop from
 * 0 to 1 and return a number. Most tests run a table of cases, with the ends of the range among
 * them, and a trace names the row that failed.
 */
#include "shared/widgets/progress/progress_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zelvo::progress {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(ProgressMathTest, TheBarFillsTheClampedValueAndAnnouncesItInWholePercent) {
  struct Case {
    double value;
    double filled;
    QString announced;
  };
  // 0.125 is 12.5 % and is announced rounded up as 13 %, while 0.004 is announced as 0 % although
  // the bar still fills by that much. NaN counts as 0.
  const Case cases[] = {
      {0.64, 0.64, u"64%"_s},   {1.4, 1, u"100%"_s},       {-0.2, 0, u"0%"_s},
      {kNaN, 0, u"0%"_s},       {kInfinity, 1, u"100%"_s}, {-kInfinity, 0, u"0%"_s},
      {0.125, 0.125, u"13%"_s}, {0.004, 0.004, u"0%"_s},   {1, 1, u"100%"_s},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.value);
    EXPECT_DOUBLE_EQ(filledFraction(test.value), test.filled);
    EXPECT_EQ(percentText(test.value), test.announced);
  }
}

TEST(ProgressMathTest, PartsTurnTheirNumberOfTimesPerLoop) {
  struct Case {
    double loop;
    int turns;
    double degrees;
  };
  // The angle is loop x turns x 360 with whole turns dropped. Half a loop at 5 turns is 2.5 turns,
  // which leaves 180; a full loop gives 0, so it joins the next one without a jump.
  const Case cases[] = {
      {0, 8, 0}, {1.0 / 16, 8, 180}, {0.5, 5, 180}, {0.25, 1, 90}, {1, 1, 0}, {0.1, 5, 180},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.loop << " x " << test.turns);
    EXPECT_NEAR(turnDegrees(test.loop, test.turns), test.degrees, 1e-9);
  }
}

// Each bar peaks at the middle of its own cycle, which starts 200 ms of 900 after the previous
// bar's, and is at 35 % at its ends.
TEST(ProgressMathTest, EqualizerBarsRiseAndFallOneAfterAnother) {
  struct Case {
    double loop;
    int bar;
    double height;
  };
  // The delay as a share of the loop, about 0.222. The third bar peaks at 0.5 + 0.444 = 0.944,
  // still inside the loop.
  const double delay = 0.2 / 0.9;
  const Case cases[] = {
      {0.5, 0, 12},         {0, 0, 4.2},     {1, 0, 4.2},
      {0.5 + delay, 1, 12}, {delay, 1, 4.2}, {0.5 + 2 * delay, 2, 12},
      {2 * delay, 2, 4.2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.loop << " bar " << test.bar);
    EXPECT_NEAR(equalizerBarHeight(test.loop, test.bar, 12), test.height, 1e-6);
  }
  EXPECT_LT(equalizerBarHeight(0.5, 1, 12), 12) << "the second bar lags behind the first";
}

TEST(ProgressMathTest, ThePingGrowsFromTheDotAndFadesOut) {
  EXPECT_DOUBLE_EQ(pingScale(0), 0.6);
  EXPECT_DOUBLE_EQ(pingOpacity(0), 0.9);
  // Halfway through, both values are midway between their ends: 0.6 + 1.2 / 2 = 1.2, and 0.9 / 2 =
  // 0.45.
  EXPECT_DOUBLE_EQ(pingScale(0.5), 1.2);
  EXPECT_DOUBLE_EQ(pingOpacity(0.5), 0.45);
  EXPECT_DOUBLE_EQ(pingScale(1), 1.8);
  EXPECT_DOUBLE_EQ(pingOpacity(1), 0);
}

TEST(ProgressMathTest, TheBandSweepsFromLeftOfTheBlockToRightOfItOnTheEaseCurve) {
  EXPECT_DOUBLE_EQ(shimmerBandOffset(0), -1);
  EXPECT_DOUBLE_EQ(shimmerBandOffset(1), 1);
  // Even speed would give 0 here. The curve has already covered about 0.80 of the way from -1 to
  // 1.
  EXPECT_NEAR(shimmerBandOffset(0.5), 0.6048, 1e-3) << "the still frame";
  EXPECT_LT(shimmerBandOffset(0.25), shimmerBandOffset(0.5));

  EXPECT_DOUBLE_EQ(shimmerBreathingOpacity(0), 0.6);
  EXPECT_DOUBLE_EQ(shimmerBreathingOpacity(0.25), 0.8);
  EXPECT_DOUBLE_EQ(shimmerBreathingOpacity(0.5), 1);
  EXPECT_DOUBLE_EQ(shimmerBreathingOpacity(1), 0.6);
}

// The band lifts the fill towards white by 15/255 in its middle; what lies outside the block is
// cut off at its edges, with the colour the band has there.
TEST(ProgressMathTest, TheGradientStopsStayInsideTheBlock) {
  const QColor fill(0x17, 0x17, 0x1D);
  const QColor peak(0x25, 0x25, 0x2A);
  struct Case {
    double offset;
    std::array<double, 5> positions;
    std::array<QColor, 5> colors;
  };
  // The band reaches from `offset` to `offset` + 1 in block widths and peaks in its middle. At 0.5
  // it starts at 0.5 and peaks at 1, so the later stops pile up at 1 in the peak colour.
  const Case cases[] = {
      {-1, {0, 0, 0, 0, 1}, {fill, fill, fill, fill, fill}},
      {0, {0, 0, 0.5, 1, 1}, {fill, fill, peak, fill, fill}},
      {0.5, {0, 0.5, 1, 1, 1}, {fill, fill, peak, peak, peak}},
      {1, {0, 1, 1, 1, 1}, {fill, fill, fill, fill, fill}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.offset);
    const auto stops = shimmerStops(test.offset);
    for (std::size_t i = 0; i < stops.size(); ++i) {
      EXPECT_DOUBLE_EQ(stops[i].position, test.positions[i]) << i;
      EXPECT_EQ(stops[i].color, test.colors[i]) << i;
    }
  }
  // The band runs from -0.25 to 0.75 and peaks at 0.25, so the block's left edge lies halfway up.
  // Red there is 23 + 14 / 2 = 30, which is 0x1E.
  const auto quarter = shimmerStops(-0.25);
  EXPECT_EQ(quarter[0].color, QColor(0x1E, 0x1E, 0x24))
      << "half the lift where the band is half in";
}

}  // namespace
}  // namespace zelvo::progress
