/*
 * Checks the functions that size and colour the bottom bar, the rail and the top bar, without
 * loading a page. Numbers and flags go in, and the returned height, margins, colours or text style
 * is compared with a literal. Where there are several cases they stand in a local table, with
 * inputs chosen on a threshold and just beside it. The loops use EXPECT, so a failing row does not
 * stop the later ones, and SCOPED_TRACE names the row that failed. The tests share no changing
 * state and can run in any order.
 */
#include "shared/widgets/navigation/nav_metrics.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QVariant>
#include <limits>

#include "shared/design/typography.h"
#include "shared/widgets/navigation/nav_looks.h"
#include "shared/widgets/navigation/zv_nav.h"

namespace zelvo {
namespace {

constexpr qreal kNaN = std::numeric_limits<qreal>::quiet_NaN();

// Gives a "#RRGGBB" colour an alpha from 0 to 255. Parsing such a name yields an opaque colour, so
// the alpha has to be set afterwards: 41 is about 16 percent and 20 about 8 percent.
QColor withAlpha(const char* name, int alpha) {
  QColor color(QString::fromLatin1(name));
  color.setAlpha(alpha);
  return color;
}

TEST(NavMetricsTest, TheBarIsCompactBelow380) {
  struct Case {
    qreal width;
    bool compact;
  };
  // The limit itself belongs to the regular bar: 379.9 is compact and 380 is not. NaN has to come
  // out as regular, which a plain "less than" gives because comparisons of order with NaN are
  // false; a negated "at least 380" would turn it compact.
  const Case cases[] = {{379.9, true}, {380, false}, {360, true},
                        {420, false},  {0, true},    {kNaN, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "width " << c.width);
    EXPECT_EQ(isCompactNav(c.width), c.compact);
  }
}

TEST(NavMetricsTest, MarginsMakeRoomForABottomViewPaddingOver32) {
  struct Case {
    bool compact;
    qreal padding;
    ZvNavMargins margins;
  };
  // The last number is the bottom margin. Up to and including a padding of 32 it stays at 10 or
  // 14. Above that it becomes the padding plus 8 for both sizes, so 32.5 gives 40.5 and 40 gives
  // 48, and the step at the limit is a jump rather than a slope.
  const Case cases[] = {
      {true, 0, {10, 0, 10, 10}},   {false, 0, {12, 0, 12, 14}},     {true, 32, {10, 0, 10, 10}},
      {false, 32, {12, 0, 12, 14}}, {true, 32.5, {10, 0, 10, 40.5}}, {true, 40, {10, 0, 10, 48}},
      {false, 40, {12, 0, 12, 48}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "compact " << c.compact << ", padding " << c.padding);
    EXPECT_EQ(bottomNavMargins(c.compact, c.padding), c.margins);
  }
}

TEST(NavMetricsTest, TheOccupiedHeightIsTheBarAndItsBottomMargin) {
  struct Case {
    qreal width;
    qreal padding;
    qreal height;
  };
  // Each height is the bar plus the bottom margin for that width: 62 + 10 = 72 at 360, 70 + 14 =
  // 84 at 420, and 62 + 48 = 110 at 360 with a padding of 40.
  const Case cases[] = {
      {360, 0, 72}, {420, 0, 84}, {360, 40, 110}, {360, 32, 72}, {420, 32.5, 110.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "width " << c.width << ", padding " << c.padding);
    EXPECT_DOUBLE_EQ(bottomNavOccupiedHeight(c.width, c.padding), c.height);
  }
  EXPECT_EQ(bottomNavHeight(true), 62);
  EXPECT_EQ(bottomNavHeight(false), 70);
  EXPECT_EQ(bottomNavRadius(true), 22);
  EXPECT_EQ(bottomNavRadius(false), 24);
}

// QML leaves compactness unset to follow the window, as the shell does, or states it.
TEST(NavMetricsTest, MarginOfFollowsTheWindowUnlessCompactnessIsGiven) {
  const ZvNav nav;
  EXPECT_EQ(nav.marginOf(360, 0).bottom, 10);
  EXPECT_EQ(nav.marginOf(420, 0).bottom, 14);
  // A stated compactness wins over the width: 420 alone would give the regular margin of 14.
  EXPECT_EQ(nav.marginOf(420, 0, QVariant(true)).bottom, 10);
  EXPECT_EQ(nav.marginOf(360, 0, QVariant(false)).bottom, 14);
  // A null from QML arrives as a valid QVariant that holds nullptr. It has to count as unset; read
  // as false it would give 14 here instead of 10.
  EXPECT_EQ(nav.marginOf(360, 0, QVariant::fromValue(nullptr)).bottom, 10);
}

TEST(NavMetricsTest, TheRailGrowsByTheInsetOnItsStartSide) {
  // The flag picks the side where the rail starts: the first inset when false, the second when
  // true. The rail then adds that inset to its 96, so 30 gives 126.
  EXPECT_EQ(railStartInset(20, 30, false), 20);
  EXPECT_EQ(railStartInset(20, 30, true), 30);
  EXPECT_EQ(railWidth(0), 96);
  EXPECT_EQ(railWidth(30), 126);
}

TEST(NavMetricsTest, TheRailContentFillsTheRoomInsideItsPadding) {
  struct Case {
    qreal height;
    qreal top;
    qreal bottom;
    qreal minHeight;
  };
  // The content gets the height less both insets and 24 of padding at each end: 800 - 20 - 10 - 48
  // = 722. The last two rows would come to -8 and are held at 0.
  const Case cases[] = {{800, 0, 0, 752}, {800, 20, 10, 722}, {40, 0, 0, 0}, {60, 10, 10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "height " << c.height << ", insets " << c.top << "/" << c.bottom);
    EXPECT_EQ(railContentMinHeight(c.height, c.top, c.bottom), c.minHeight);
  }
  EXPECT_EQ(railContentPadding(0), 24);
  EXPECT_EQ(railContentPadding(20), 44);
}

TEST(NavMetricsTest, TheTopBarSitsBelowTheInsetAndTheBrandOnlyShrinks) {
  EXPECT_EQ(topBarHeight(0), 58);
  EXPECT_EQ(topBarHeight(24), 82);
  struct Case {
    qreal natural;
    qreal room;
    qreal scale;
  };
  // The scale is room over natural size, kept between 0 and 1. Room to spare does not enlarge,
  // negative room gives 0, and a natural size of 0 gives 1 rather than a division by zero.
  const Case cases[] = {{100, 200, 1}, {100, 100, 1}, {100, 50, 0.5}, {100, -10, 0}, {0, 50, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "natural " << c.natural << ", room " << c.room);
    EXPECT_DOUBLE_EQ(scaleDownToFit(c.natural, c.room), c.scale);
  }
}

TEST(NavLooksTest, BottomBarButtonsByCompactnessSelectionAndInteraction) {
  const QColor lit = withAlpha("#FF7A3D", 41);
  const QColor white = withAlpha("#FFFFFF", 20);
  struct Case {
    bool compact;
    bool selected;
    bool hovered;
    bool focused;
    QSizeF pill;
    QColor fill;
    bool label;
  };
  // Selection beats hover and focus for the fill, and the pill shrinks only when the button is
  // both compact and selected. An unlit pill is white with alpha 0: QColor equality compares the
  // hidden channels too, so Qt::transparent, which is black, would not match.
  const Case cases[] = {
      {true, true, false, false, {48, 28}, lit, true},
      {true, false, false, false, {52, 30}, withAlpha("#FFFFFF", 0), false},
      {true, false, true, false, {52, 30}, white, false},
      {true, false, false, true, {52, 30}, white, false},
      {true, true, true, true, {48, 28}, lit, true},
      {false, true, false, false, {52, 30}, lit, true},
      {false, false, false, false, {52, 30}, withAlpha("#FFFFFF", 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "compact " << c.compact << ", selected " << c.selected
                                      << ", hovered " << c.hovered << ", focused " << c.focused);
    const ZvBottomNavLook look = bottomNavLook(c.compact, c.selected, c.hovered, c.focused);
    EXPECT_EQ(look.pillSize, c.pill);
    EXPECT_EQ(look.pillFill, c.fill);
    EXPECT_EQ(look.showsLabel, c.label);
    EXPECT_EQ(look.iconColor, QColor(c.selected ? "#FF7A3D" : "#8E8A97"));
    EXPECT_EQ(look.labelColor, QColor(c.selected ? "#F5F1EB" : "#8E8A97"));
    EXPECT_EQ(look.iconSize, c.compact ? 20 : 24);
    EXPECT_EQ(look.labelGap, c.compact ? 3 : 4);
    EXPECT_EQ(look.topSpacer, c.compact ? 0 : 2);
  }
}

// Only the pointer lights a rail pill; keyboard focus fills the block instead.
TEST(NavLooksTest, RailButtonsBySelectionAndInteraction) {
  const QColor none = withAlpha("#FFFFFF", 0);
  struct Case {
    bool selected;
    bool hovered;
    bool focused;
    QColor pill;
    QColor block;
  };
  // Hover and focus act on different parts, so both can show at once, as in the fourth row. The
  // last row shows that a selected pill keeps its accent under the pointer.
  const Case cases[] = {
      {false, false, false, none, withAlpha("#050507", 0)},
      {false, true, false, withAlpha("#FFFFFF", 20), withAlpha("#050507", 0)},
      {false, false, true, none, QColor("#050507")},
      {false, true, true, withAlpha("#FFFFFF", 20), QColor("#050507")},
      {true, true, false, withAlpha("#FF7A3D", 41), withAlpha("#050507", 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "selected " << c.selected << ", hovered " << c.hovered
                                      << ", focused " << c.focused);
    const ZvRailLook look = railLook(c.selected, c.hovered, c.focused);
    EXPECT_EQ(look.pillFill, c.pill);
    EXPECT_EQ(look.blockFill, c.block);
    EXPECT_EQ(look.iconColor, QColor(c.selected ? "#FF7A3D" : "#8E8A97"));
    EXPECT_EQ(look.labelColor, QColor(c.selected ? "#F5F1EB" : "#8E8A97"));
  }
}

TEST(NavLooksTest, LabelsAreBoldCaptionsSizedByBarAndTypeSet) {
  struct Case {
    const ZvTypography* typography;
    bool compact;
    qreal size;
  };
  // The type set matters only for the regular bar, where Arabic gets 11 and English 10.5; both use
  // 10 when compact.
  const Case cases[] = {{&ZvTypography::en(), true, 10},
                        {&ZvTypography::ar(), true, 10},
                        {&ZvTypography::en(), false, 10.5},
                        {&ZvTypography::ar(), false, 11}};
  for (const Case& c : cases) {
    // The type set is recognised by its address, which relies on ar() returning a reference to the
    // same object at each call.
    SCOPED_TRACE(::testing::Message() << "Arabic " << (c.typography == &ZvTypography::ar())
                                      << ", compact " << c.compact);
    const ZvTextStyle style = bottomNavLabelStyle(*c.typography, c.compact);
    EXPECT_EQ(style.size, c.size);
    EXPECT_EQ(style.fontWeight(), 700);
    EXPECT_EQ(style.lineHeight(), 1.2);
    EXPECT_EQ(style.family, c.typography->caption.family);
  }
  for (const ZvTypography* typography : {&ZvTypography::en(), &ZvTypography::ar()}) {
    const ZvTextStyle style = railLabelStyle(*typography);
    EXPECT_EQ(style.size, 11);
    EXPECT_EQ(style.fontWeight(), 700);
    EXPECT_EQ(style.lineHeight(), 1.2);
  }
}

}  // namespace
}  // namespace zelvo
