/*
 * Checks the calculations behind sheets, dialogs and action rows with plain values and no window.
 * The sheet tests cover the two halves of a drag: samples of position and time become a velocity,
 * and the velocity, distance and height decide between dismissing and snapping back. The others
 * compare colours by state, the places of buttons in a row, and the easing of an overlay's
 * progress. Each test builds its own inputs, so the order in which they run does not matter.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QRectF>
#include <limits>

#include "shared/widgets/overlays/overlay_looks.h"
#include "shared/widgets/overlays/sheet_drag.h"

namespace zelvo {
namespace {

// One release of a dragged sheet. The offset is in pixels and the velocity in pixels per second,
// both positive downwards; what is printed when the case fails.
struct ReleaseCase {
  const char* what;
  qreal offset;
  qreal measuredHeight;
  qreal velocity;
  SheetRelease expected;
};

class SheetReleaseTest : public ::testing::TestWithParam<ReleaseCase> {};

// Either condition is enough by itself, and both are strict, so a value exactly on its limit snaps
// back.
TEST_P(SheetReleaseTest, DismissesPastAThirdOfTheHeightOrOnAFastFlingDown) {
  const ReleaseCase& release = GetParam();
  EXPECT_EQ(sheetReleaseOf(release.offset, release.measuredHeight, release.velocity),
            release.expected)
      << release.what;
}

constexpr qreal kNaNHeight = std::numeric_limits<qreal>::quiet_NaN();

// The limit is 0.3 of the height: 120 on a sheet of 400, so 130 dismisses, but 240 on one of 800,
// so 200 does not. A height of 0 or NaN is replaced by 400, which is why 121 dismisses and 119
// stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetReleaseTest,
    ::testing::Values(
        ReleaseCase{"a slow 100 px on a 400 px sheet", 100, 400, 90, SheetRelease::snapBack},
        ReleaseCase{"130 px on a 400 px sheet", 130, 400, 90, SheetRelease::dismiss},
        ReleaseCase{"exactly 0.3 of the height stays", 120, 400, 0, SheetRelease::snapBack},
        ReleaseCase{"a flick just over 700 px/s from near rest", 4, 400, 701,
                    SheetRelease::dismiss},
        ReleaseCase{"exactly 700 px/s stays", 4, 400, 700, SheetRelease::snapBack},
        ReleaseCase{"a fast flick upwards", 0, 400, -3000, SheetRelease::snapBack},
        ReleaseCase{"a tall sheet needs more", 200, 800, 0, SheetRelease::snapBack},
        ReleaseCase{"unmeasured counts as 400", 121, 0, 0, SheetRelease::dismiss},
        ReleaseCase{"a height that is not a number counts as 400", 119, kNaNHeight, 0,
                    SheetRelease::snapBack}));

TEST(DragVelocity, IsTheDistanceOverTheLast100Milliseconds) {
  DragVelocity velocity;
  EXPECT_EQ(velocity.velocity(), 0) << "no samples";
  // Slowly at first, then 10 px every 10 ms: only the last 100 ms count.
  velocity.add(0, 0);
  // The long pause and slow first pixel must drop out of the result. The samples end at 121 px and
  // 620 ms, so the window begins at 21 px and 520 ms: 100 px in 0.1 s is 1000. Counting from the
  // first sample would give about 195.
  velocity.add(1, 500);
  for (int step = 1; step <= 12; ++step) {
    velocity.add(1 + 10 * step, 500 + 10 * step);
  }
  EXPECT_DOUBLE_EQ(velocity.velocity(), 1000);

  // Upward movement gives a negative velocity: -120 px in 64 ms is -1875 px/s.
  DragVelocity upwards;
  upwards.add(300, 0);
  upwards.add(240, 32);
  upwards.add(180, 64);
  EXPECT_DOUBLE_EQ(upwards.velocity(), -1875);
}

TEST(DragVelocity, IsZeroWhenThePointerRestedBeforeTheRelease) {
  DragVelocity velocity;
  velocity.add(0, 0);
  velocity.add(50, 20);
  velocity.add(100, 40);
  // The pointer has stayed in place for 41 ms, and that alone makes the result 0, although the
  // last 100 ms still contain 100 px of movement. The gaps of 32 ms in the test above do not count
  // as a rest.
  velocity.add(100, 81);
  EXPECT_EQ(velocity.velocity(), 0);

  // Clearing lets one object serve the next drag without the samples of the last.
  velocity.clear();
  velocity.add(7, 100);
  // Two samples at the same time leave nothing to divide by, so the result has to be 0 and not
  // infinity.
  velocity.add(9, 100);
  EXPECT_EQ(velocity.velocity(), 0) << "no time passed";
}

TEST(DialogTone, GivesTheTileAndGlyphColours) {
  EXPECT_EQ(
      dialogToneColors(ZvDialogTone::Neutral),
      (DialogToneColors{.tile = QColor(0x20, 0x20, 0x2A), .glyph = QColor(0xF5, 0xF1, 0xEB)}));
  EXPECT_EQ(
      dialogToneColors(ZvDialogTone::Danger),
      (DialogToneColors{.tile = QColor(0xFF, 0x6B, 0x6B, 31), .glyph = QColor(0xFF, 0x8C, 0x8C)}));
}

TEST(SheetOptionBackground, SelectedWinsThenHoverOrFocus) {
  const QColor accent(0xFF, 0x7A, 0x3D, 26);
  const QColor hover(0xFF, 0xFF, 0xFF, 20);
  const QColor none(0xFF, 0xFF, 0xFF, 0);
  struct Case {
    bool selected, hovered, focused;
    QColor expected;
  };
  // Hover and focus share one colour, and the last case shows that selection covers both. The idle
  // background is white with alpha 0, so it differs from the hover colour in alpha only.
  for (const Case& state : {Case{false, false, false, none}, Case{false, true, false, hover},
                            Case{false, false, true, hover}, Case{true, false, false, accent},
                            Case{true, true, true, accent}}) {
    EXPECT_EQ(sheetOptionBackground(state.selected, state.hovered, state.focused), state.expected)
        << state.selected << state.hovered << state.focused;
  }
}

TEST(ActionRow, SitsAtTheEndWhenTheActionsFit) {
  // The arguments after the sizes are the row's width, the gap and whether it is mirrored. The
  // actions need 80 + 8 + 100 = 188, so they start at 300 - 188 = 112. The row is as high as its
  // tallest action, and the one of 44 is centred at (50 - 44) / 2 = 3.
  const ActionRowLayout layout = layoutActionRow({QSizeF(80, 50), QSizeF(100, 44)}, 300, 8, false);
  EXPECT_FALSE(layout.stacked);
  EXPECT_EQ(layout.height, 50);
  EXPECT_EQ(layout.places, (QList<QRectF>{QRectF(112, 0, 80, 50), QRectF(200, 3, 100, 44)}));

  const ActionRowLayout mirrored = layoutActionRow({QSizeF(80, 50), QSizeF(100, 44)}, 300, 8, true);
  EXPECT_EQ(mirrored.places, (QList<QRectF>{QRectF(108, 0, 80, 50), QRectF(0, 3, 100, 44)}))
      << "the first action nearest the start, at the right, the row at the left";
}

TEST(ActionRow, StacksAtTheEndWhenTooWide) {
  // 150 + 8 + 150 is one pixel more than the row.
  const ActionRowLayout layout = layoutActionRow({QSizeF(150, 50), QSizeF(150, 50)}, 307, 8, false);
  EXPECT_TRUE(layout.stacked);
  // Two heights of 50 and the gap of 8. Each action is placed against the end edge by its own
  // width: 307 - 150 = 157, or 0 when mirrored.
  EXPECT_EQ(layout.height, 108);
  EXPECT_EQ(layout.places, (QList<QRectF>{QRectF(157, 0, 150, 50), QRectF(157, 58, 150, 50)}));

  EXPECT_EQ(layoutActionRow({QSizeF(150, 50), QSizeF(150, 50)}, 307, 8, true).places,
            (QList<QRectF>{QRectF(0, 0, 150, 50), QRectF(0, 58, 150, 50)}));
  // An exact fit, 150 + 8 + 150 = 308, stays in one row.
  EXPECT_FALSE(layoutActionRow({QSizeF(150, 50), QSizeF(150, 50)}, 308, 8, false).stacked);
}

TEST(ActionRow, WithoutActionsIsEmpty) {
  // With no actions there is no gap to count either, so the layout has to equal a default one.
  EXPECT_EQ(layoutActionRow({}, 300, 8, false), ActionRowLayout{});
}

TEST(OverlayEased, FollowsTheStandardCurveFromHiddenToShown) {
  EXPECT_EQ(overlayEased(0), 0);
  EXPECT_EQ(overlayEased(1), 1);
  // Progress outside 0 to 1 is held at the nearer end, so an overlay cannot overshoot its hidden
  // or shown state.
  EXPECT_EQ(overlayEased(-0.5), 0);
  EXPECT_EQ(overlayEased(2), 1);
  // The curve rises fast: most of the way there in the first half.
  EXPECT_GT(overlayEased(0.5), 0.85);
  EXPECT_LT(overlayEased(0.5), 1);
}

}  // namespace
}  // namespace zelvo
