/*
 * Checks the pure functions behind a snack's look and movement, with no screen, host or clock:
 * colours and text styles from a tone, and offset, width, motion, exit time and swipe outcome from
 * plain numbers. Most tests walk a table of cases that sit on or just beside a limit. The layer's
 * tests see the same values on screen, so a changed constant has to be changed in both places.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <chrono>
#include <limits>

#include "shared/design/typography.h"
#include "shared/widgets/snacks/snack_layout.h"
#include "shared/widgets/snacks/snack_tone.h"
#include "support/colour_with_alpha.h"

using namespace std::chrono_literals;

namespace zelvo {
namespace {

// Every ordered comparison with it is false, so it shows which branch a function falls to when its
// input is not a number.
constexpr qreal kNaN = std::numeric_limits<qreal>::quiet_NaN();

using zelvo::testing::rgba;

TEST(SnackToneTest, EachToneDrawsItsColours) {
  struct Case {
    SnackTone tone;
    SnackColors colors;
    bool bordered;
  };
  // The five colours are, in order, the background, the message, the border, the icon and the
  // action. A transparent border counts as none, as for neutral; alphas of 26 and 89 out of 255
  // are about 10% and 35%.
  const Case cases[] = {
      {SnackTone::neutral,
       {QColor(0xF2EEE8), QColor(0x121216), QColor(Qt::transparent), QColor(0xC93F0E),
        QColor(0xC24A10)},
       false},
      {SnackTone::info,
       {QColor(0x1C1C24), QColor(0xF5F1EB), rgba(0xFFFFFF, 26), QColor(0x7CC4FF), QColor(0xFF9663)},
       true},
      {SnackTone::success,
       {QColor(0x10261B), QColor(0xCFF5E2), rgba(0x5BD69B, 89), QColor(0x5BD69B), QColor(0x5BD69B)},
       true},
      {SnackTone::error,
       {QColor(0x2A1414), QColor(0xFFD6D6), rgba(0xFF6B6B, 89), QColor(0xFF8C8C), QColor(0xFFB4A0)},
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(int(test.tone));
    EXPECT_EQ(snackColorsOf(test.tone), test.colors);
    EXPECT_EQ(snackColorsOf(test.tone).hasBorder(), test.bordered);
    EXPECT_EQ(snackToneOf(int(test.tone)), test.tone);
  }
  // Numbers just outside the range, below the first tone and one past the last, fall back to
  // neutral.
  EXPECT_EQ(snackToneOf(-1), SnackTone::neutral);
  EXPECT_EQ(snackToneOf(kSnackToneCount), SnackTone::neutral);
}

// A default QColor is invalid, which stands for a caller who gave no colour.
TEST(SnackToneTest, TheIconTakesTheCallersColourOrElseTheTones) {
  EXPECT_EQ(snackGlyphColor(SnackTone::info, QColor()), QColor(0x7CC4FF));
  EXPECT_EQ(snackGlyphColor(SnackTone::info, QColor(0xFF0000)), QColor(0xFF0000));
}

// Both type sets: the small title at 13.5 on lines of 1.35 (the Arabic set's own 1.55 included),
// the action extra bold.
TEST(SnackToneTest, MessageAndActionAreSmallTitlesAt13AndAHalf) {
  // The error tone is used because its message and action colours differ, so a style that took the
  // wrong one of the two would be noticed.
  for (const ZvTypography* typography : {&ZvTypography::en(), &ZvTypography::ar()}) {
    SCOPED_TRACE(typography->titleSmall.family.toStdString());
    const ZvTextStyle message = snackMessageStyle(*typography, SnackTone::error);
    EXPECT_EQ(message.family, typography->titleSmall.family);
    EXPECT_EQ(message.size, 13.5);
    EXPECT_EQ(message.height, 1.35);
    EXPECT_EQ(message.weight, typography->titleSmall.weight);
    EXPECT_EQ(message.color, QColor(0xFFD6D6));

    const ZvTextStyle action = snackActionStyle(*typography, SnackTone::error);
    EXPECT_EQ(action.size, 13.5);
    EXPECT_EQ(action.height, 1.35);
    EXPECT_EQ(action.weight, 800);
    EXPECT_EQ(action.color, QColor(0xFFB4A0));
  }
}

TEST(SnackLayoutTest, TheBottomOffsetClearsTheChromeOrElseTheSafePadding) {
  struct Case {
    qreal chrome;
    qreal safePadding;
    qreal offset;
  };
  // The result is 12 plus the chrome when that is above zero, or else 12 plus the safe padding;
  // the two are never added together. So 84 over 40 gives 96, and even 0.5 over 40 gives 12.5,
  // while -4 and NaN count as no chrome.
  const Case cases[] = {
      {72, 0, 84},  {84, 40, 96},   {0, 0, 12},      {0, 40, 52},
      {-4, 20, 32}, {kNaN, 20, 32}, {0.5, 40, 12.5},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.chrome << " over " << test.safePadding);
    EXPECT_DOUBLE_EQ(snackBottomOffset(test.chrome, test.safePadding), test.offset);
  }
}

TEST(SnackLayoutTest, TheCardKeeps14FromTheEdgesUpTo560Wide) {
  struct Case {
    qreal layerWidth;
    qreal cardWidth;
  };
  // The width is the layer's less 28, held between 0 and 560. At 588 both limits meet exactly, and
  // at 20 the difference would be -8, so the card gets 0.
  const Case cases[] = {{390, 362}, {588, 560}, {1280, 560}, {500, 472}, {20, 0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.layerWidth);
    EXPECT_DOUBLE_EQ(snackCardWidth(test.layerWidth), test.cardWidth);
  }
}

TEST(SnackLayoutTest, MotionFadesAndRisesOnTheStandardCurve) {
  EXPECT_EQ(snackMotionAt(0, false), (SnackMotion{.opacity = 0, .shift = 14}));
  EXPECT_EQ(snackMotionAt(1, false), (SnackMotion{.opacity = 1, .shift = 0}));
  EXPECT_EQ(snackMotionAt(0, true), (SnackMotion{.opacity = 0, .shift = 0}));
  // Progress is held to the range from 0 to 1, and NaN counts as the start.
  EXPECT_EQ(snackMotionAt(kNaN, false), snackMotionAt(0, false));
  EXPECT_EQ(snackMotionAt(1.5, false), snackMotionAt(1, false));

  // The standard curve rises fast: at a quarter of the time it is past half way.
  const SnackMotion quarter = snackMotionAt(0.25, false);
  EXPECT_GT(quarter.opacity, 0.6);
  EXPECT_LT(quarter.opacity, 0.9);
  // The shift follows the eased opacity and not the raw time: an opacity of 0.7 would leave 0.3 ×
  // 14 = 4.2 pixels to go.
  EXPECT_DOUBLE_EQ(quarter.shift, (1 - quarter.opacity) * 14);
  EXPECT_EQ(snackMotionAt(0.25, true).opacity, quarter.opacity) << "reduced motion still fades";
  EXPECT_EQ(snackMotionAt(0.25, true).shift, 0);
}

// The argument is a share from 0 to 1, so half gives 70 ms; NaN ends the exit at once.
TEST(SnackLayoutTest, TheExitTakesItsShareOf140Milliseconds) {
  EXPECT_EQ(snackExitDuration(1), 140ms);
  EXPECT_EQ(snackExitDuration(0.5), 70ms);
  EXPECT_EQ(snackExitDuration(0), 0ms);
  EXPECT_EQ(snackExitDuration(kNaN), 0ms);
}

// Both limits are strict: exactly 20.8 pixels or exactly 700 per second springs back. The sign of
// the velocity counts, so 1,500 upwards does not complete.
TEST(SnackLayoutTest, ASwipeCompletesPastFourTenthsOrFasterThan700Downwards) {
  struct Case {
    qreal offset;
    qreal velocity;
    bool completes;
  };
  // On a card 52 high: four tenths is 20.8.
  const Case cases[] = {
      {20.8, 0, false}, {20.9, 0, true}, {60, 0, true},     {0, 700, false},
      {0, 701, true},   {5, 1500, true}, {5, -1500, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.offset << " at " << test.velocity);
    EXPECT_EQ(snackSwipeCompletes(test.offset, 52, test.velocity), test.completes);
  }
}

}  // namespace
}  // namespace zelvo
