/*
 * Checks the functions behind the looks and key handling of switches, segments, tabs and chips by
 * calling them with plain values, without loading a screen. Most tests walk a table of inputs and
 * expected results and add the inputs to the failure message, so a broken row can be told from its
 * neighbours. The expected colours, sizes and positions are written out as literals, so a
 * deliberate design change has to be made here as well.
 */
#include "shared/widgets/selection/selection_looks.h"

#include <gtest/gtest.h>

#include <QColor>

#include "shared/design/typography.h"

namespace zelvo {
namespace {

// Alpha runs from 0 to 255, so the 89 used for the segment's shadow is about 35 % and the 20 of
// the neutral chip's border about 8 %.
QColor withAlpha(const char* name, int alpha) {
  QColor color(QString::fromLatin1(name));
  color.setAlpha(alpha);
  return color;
}

TEST(SelectionLooksTest, SwitchColoursFollowTheValue) {
  EXPECT_EQ(switchLook(true), (SwitchLook{QColor("#FF7A3D"), Qt::white}));
  EXPECT_EQ(switchLook(false), (SwitchLook{QColor("#2C2C38"), QColor("#CFCBD4")}));
}

// Off rests at the start side and on at the end side: left and right, swapped when mirrored.
TEST(SelectionLooksTest, TheThumbTravelsFromTheStartSideToTheEndSide) {
  // The thumb rests at 3 and 21, so x is 3 + 18 × travel, or 21 − 18 × travel when mirrored.
  // Travel is not clamped: 1.1 gives 22.8, or 1.2 mirrored, and this lets an overshooting
  // animation carry the thumb past its resting place.
  struct Case {
    qreal travel;
    bool mirrored;
    qreal x;
  };
  const Case cases[] = {
      {0, false, 3}, {1, false, 21}, {0.5, false, 12}, {1.1, false, 22.8},
      {0, true, 21}, {1, true, 3},   {0.5, true, 12},  {1.1, true, 1.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "travel " << c.travel << ", mirrored " << c.mirrored);
    EXPECT_NEAR(switchThumbX(c.travel, c.mirrored), c.x, 1e-9);
  }
}

TEST(SelectionLooksTest, TheThumbOvershootsUnlessMotionIsReduced) {
  // The six numbers are a Bézier easing curve: two control points, then the end point (1, 1). A
  // control point with y at 1.56 pulls the curve above 1, which makes the overshoot; in the
  // reduced curve no y exceeds 1.
  EXPECT_EQ(switchThumbCurve(false), (QVariantList{0.34, 1.56, 0.64, 1.0, 1.0, 1.0}));
  EXPECT_EQ(switchThumbCurve(true), (QVariantList{0.2, 0.8, 0.2, 1.0, 1.0, 1.0}));
}

TEST(SelectionLooksTest, ASelectedSegmentIsRaisedAndLit) {
  EXPECT_EQ(segmentLook(true),
            (SegmentLook{QColor("#2C2C38"), QColor("#F5F1EB"), withAlpha("#000000", 89)}));
  const SegmentLook unselected = segmentLook(false);
  // Only alpha is compared for the background and the shadow, since a fully transparent colour
  // looks the same whatever its other channels hold.
  EXPECT_EQ(unselected.background.alpha(), 0);
  EXPECT_EQ(unselected.foreground, QColor("#B4B0BA"));
  EXPECT_EQ(unselected.shadow.alpha(), 0);
}

TEST(SelectionLooksTest, ATabIsBrightWhileSelectedHoveredOrFocused) {
  struct Case {
    bool selected;
    bool hovered;
    bool focused;
    const char* color;
  };
  const Case cases[] = {
      {false, false, false, "#8E8A97"},
      {false, true, false, "#F5F1EB"},
      {false, false, true, "#F5F1EB"},
      {true, false, false, "#F5F1EB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "selected " << c.selected << ", hovered " << c.hovered
                                      << ", focused " << c.focused);
    EXPECT_EQ(tabLabelColor(c.selected, c.hovered, c.focused), QColor(c.color));
  }
}

TEST(SelectionLooksTest, ChipColoursByToneAndSelectionAndSizes) {
  struct Case {
    ZvChipTone tone;
    bool selected;
    QColor background;
    QColor foreground;
    QColor border;
  };
  // Selection outranks tone: the two selected rows expect identical colours.
  const Case cases[] = {
      {ZvChipTone::Neutral, false, QColor("#17171E"), QColor("#B4B0BA"), withAlpha("#FFFFFF", 20)},
      {ZvChipTone::Ember, false, withAlpha("#FF7A3D", 41), QColor("#FF9663"),
       withAlpha("#FF7A3D", 77)},
      {ZvChipTone::Neutral, true, QColor("#F5F1EB"), QColor("#0D0D10"), Qt::transparent},
      {ZvChipTone::Ember, true, QColor("#F5F1EB"), QColor("#0D0D10"), Qt::transparent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "tone " << static_cast<int>(c.tone) << ", selected " << c.selected);
    const ChipLook look = chipLook(c.tone, c.selected, false);
    EXPECT_EQ(look.background, c.background);
    EXPECT_EQ(look.foreground, c.foreground);
    // An invisible border may be any colour with alpha 0, and QColor's equality would tell such
    // colours apart. The full comparison therefore runs only where the border shows.
    EXPECT_EQ(look.border.alpha(), c.border.alpha());
    if (c.border.alpha() > 0) {
      EXPECT_EQ(look.border, c.border);
    }
  }
  // The last argument picks the small size. Height and padding follow it alone here: 36 and 15 for
  // the normal chip, 30 and 12 for the small one.
  EXPECT_EQ(chipLook(ZvChipTone::Neutral, false, false).height, 36);
  EXPECT_EQ(chipLook(ZvChipTone::Neutral, false, false).padding, 15);
  EXPECT_EQ(chipLook(ZvChipTone::Ember, true, true).height, 30);
  EXPECT_EQ(chipLook(ZvChipTone::Ember, true, true).padding, 12);
}

TEST(SelectionLooksTest, LabelStylesDeriveFromTheTitleSmallOfEitherSet) {
  struct Case {
    const char* name;
    ZvTextStyle style;
    qreal size;
    int weight;
    qreal lineHeight;
  };
  // The expected sizes, weights and line heights are the same for both sets; what differs is the
  // family, which each label style has to take over from its base.
  for (const ZvTypography* set : {&ZvTypography::en(), &ZvTypography::ar()}) {
    const ZvTextStyle& base = set->titleSmall;
    const Case cases[] = {
        {"segment", segmentLabelStyle(base), 13, 800, 1.2},
        {"tab", tabLabelStyle(base), 14, 800, 1.3},
        {"chip", chipLabelStyle(base, false), 13, 700, 1.2},
        {"small chip", chipLabelStyle(base, true), 12, 700, 1.2},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << " in " << base.family.toStdString());
      EXPECT_EQ(c.style.family, base.family);
      EXPECT_EQ(c.style.size, c.size);
      EXPECT_EQ(c.style.fontWeight(), c.weight);
      EXPECT_EQ(c.style.lineHeight(), c.lineHeight);
      // The line box is size times line height, for example 14 × 1.3 = 18.2 for a tab.
      EXPECT_DOUBLE_EQ(c.style.lineBox(), c.size * c.lineHeight);
    }
  }
}

TEST(SelectionLooksTest, ArrowKeysMoveAlongTheRowAsItShowsAndStopAtItsEnds) {
  // A target of -1 means that the key moves nothing: it points past an end, the item is already
  // there, or the key is not a row key. Mirroring swaps the arrows but not Home and End, which
  // always mean the first and last index.
  struct Case {
    int index;
    int key;
    bool mirrored;
    int target;
  };
  const Case cases[] = {
      {1, Qt::Key_Right, false, 2}, {1, Qt::Key_Left, false, 0},   {1, Qt::Key_Right, true, 0},
      {1, Qt::Key_Left, true, 2},   {2, Qt::Key_Right, false, -1}, {0, Qt::Key_Left, false, -1},
      {0, Qt::Key_Right, true, -1}, {1, Qt::Key_Home, true, 0},    {1, Qt::Key_End, false, 2},
      {2, Qt::Key_End, false, -1},  {1, Qt::Key_Up, false, -1},    {1, Qt::Key_Space, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "from " << c.index << ", key " << c.key << ", mirrored " << c.mirrored);
    EXPECT_EQ(rowKeyTarget(c.index, 3, c.key, c.mirrored), c.target);
  }
}

TEST(SelectionLooksTest, RevealScrollsAsLittleAsShowsTheItemWhole) {
  // An item past the end is brought in by its far edge: 150 + 40 − 100 = 90. One before the start
  // is aligned by its near edge, at 40. An item wider than the view cannot fit, so its start wins,
  // and the offset never needs to pass 300 − 100 = 200.
  struct Case {
    const char* what;
    qreal contentX;
    qreal itemX;
    qreal itemWidth;
    qreal expected;
  };
  // A 100-wide view over 300 of content.
  const Case cases[] = {
      {"in view", 50, 60, 30, 50},
      {"past the end", 0, 150, 40, 90},
      {"before the start", 120, 40, 30, 40},
      {"wider than the view shows its start", 0, 150, 160, 150},
      {"at the content's end", 0, 280, 20, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(revealScroll(c.contentX, 100, 300, c.itemX, c.itemWidth), c.expected);
  }
  // Here the view is 300 wide and the content 200, so the largest offset would come out as −100;
  // the result must be 0 instead.
  EXPECT_EQ(revealScroll(0, 300, 200, 150, 40), 0) << "content narrower than the view";
}

}  // namespace
}  // namespace zelvo
