/*
 * Checks the text and layout helpers behind the foundations page as plain functions, without
 * loading any QML. Tables of inputs and exact outputs cover colour codes, type style labels, grid
 * column counts and the window and hinge lines, with the boundary values where rounding or a size
 * class changes the result. Separators and spacing are part of the expected strings.
 */
#include "features/dev/foundations_text.h"

#include <gtest/gtest.h>

#include <QColor>

#include "shared/design/typography.h"
#include "support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

TEST(SwatchCodeTest, DropsOnlyAnOpaqueAlpha) {
  const struct {
    QRgb colour;
    QString code;
  } cases[] = {
      {0xFF050507u, u"#050507"_s},
      {0xFFFF7A3Du, u"#FF7A3D"_s},
      {0x29FF7A3Du, u"#29FF7A3D"_s},
      {0x00000000u, u"#00000000"_s},
      // A translucent colour whose alpha is not FF keeps all eight digits, even with FF red.
      {0xFEFFFFFFu, u"#FEFFFFFF"_s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(swatchCode(c.colour), c.code);
  }
}

TEST(SpecLabelTest, NamesFamilyWeightSizeHeightAndSpacingOfTheRealStyles) {
  // Uses the app's real styles, so editing the typography changes these strings too.
  EXPECT_EQ(specLabel(u"Hero"_s, ZvTypography::en().display),
            u"Hero · Unbounded 600 · 34.0 / 1.02 · -0.85"_s);
  EXPECT_EQ(specLabel(u"Time"_s, ZvTypography::en().numeric), u"Time · Unbounded 500 · 12.0"_s);
  EXPECT_EQ(specLabel(u"بطل"_s, ZvTypography::ar().display),
            u"بطل · Readex Pro 700 · 34.0 / 1.3"_s);
}

TEST(SpecLabelTest, LeavesOutWhatTheStyleDoesNotSet) {
  // An unset weight reads as 400, while unset height and spacing vanish along with their
  // separators.
  const ZvTextStyle bare{.family = u"Manrope"_s, .size = 12.5};
  EXPECT_EQ(specLabel(u"Small"_s, bare), u"Small · Manrope 400 · 12.5"_s);
  // A letter spacing explicitly set to zero is left out just like an unset one.
  const ZvTextStyle zeroSpacing{
      .family = u"Manrope"_s, .size = 14, .weight = 700, .letterSpacing = 0.0, .height = 1.45};
  EXPECT_EQ(specLabel(u"Body"_s, zeroSpacing), u"Body · Manrope 700 · 14.0 / 1.45"_s);
}

TEST(GridColumnsTest, FitsWholeTilesBetweenOneAndFourteen) {
  // Each tile but the last brings a gap, so the count is floor((available + gap) / (minimum +
  // gap)), held between 1 and 14. 222 gives 236 / 118 = 2, 221 falls just short, and 5000 gives
  // 58, cut to 14.
  const struct {
    qreal available, minimum, gap;
    int columns;
  } cases[] = {
      {600, 104, 14, 5},   // floor(614 / 118)
      {222, 104, 14, 2},   // exactly two tiles and their gap
      {221, 104, 14, 1},   // one pixel short of two
      {50, 104, 14, 1},    // narrower than one tile
      {0, 76, 10, 1},      // no room at all
      {5000, 76, 10, 14},  // a very wide grid
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gridColumns(c.available, c.minimum, c.gap), c.columns)
        << c.available << " wide, tiles of " << c.minimum;
  }
}

TEST(WindowSizeLineTest, NamesTheClassTheNavigationAndTheGutter) {
  // The class follows the unrounded width: 599.6 prints as 600 yet stays compact, while a true 600
  // is medium.
  const struct {
    QSizeF size;
    QString line;
  } cases[] = {
      {{1280, 800}, u"1280 × 800 dp → expanded · nav rail · gutter 32"_s},
      {{599.6, 844.4}, u"600 × 844 dp → compact · bottom nav · gutter 20"_s},
      {{390, 844}, u"390 × 844 dp → compact · bottom nav · gutter 20"_s},
      {{600, 1000}, u"600 × 1000 dp → medium · nav rail · gutter 32"_s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(windowSizeLine(c.size), c.line);
  }
}

TEST(HingeMotionLineTest, ReadsTheHingeAndTheMotionSetting) {
  EXPECT_EQ(hingeMotionLine(std::nullopt, false), u"Hinge: none · Reduce motion: off"_s);
  // Names the hinge's left and right edges, each rounded to the nearest whole: 1000.4 becomes 1000
  // and 1020.6 becomes 1021.
  EXPECT_EQ(hingeMotionLine(QRectF(QPointF(1000.4, 0), QPointF(1020.6, 800)), true),
            u"Hinge: 1000–1021 dp · Reduce motion: on (fade-only)"_s);
}

// Adding an icon or changing which ones mirror alters this caption, so the expected text must
// change with the set.
TEST(IconCaptionTest, ListsTheMirroredIconsInTheSetsOrder) {
  EXPECT_EQ(
      iconCaption(),
      u"78 icons. Mirrored in RTL: chev-r, chev-l, back, backspace — switch to عربي to check."_s);
}

}  // namespace
}  // namespace zelvo
