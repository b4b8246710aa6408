/*
 * Checks the functions that turn player input into decisions: keys into actions, drags, pinches
 * and wheel steps into positions, levels and modes, and a location's parameters into a play
 * target. They are called directly and their results compared at once, so no engine or window is
 * set up. The tables place values on and beside the limits, so that a changed comparison or
 * rounding fails in a single row, and SCOPED_TRACE names that row because the loops go on after a
 * failed EXPECT.
 */
#include <gtest/gtest.h>

#include <QVariantMap>
#include <chrono>
#include <optional>

#include "features/player/screen/player_gesture_math.h"
#include "features/player/screen/player_keys.h"
#include "features/player/screen/player_screen_target.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

using std::chrono::milliseconds;
using Action = PlayerKeyAction;

// The key rules over every combination of locked, chrome shown and live that changes an answer.
TEST(PlayerKeysTest, RulesInOrder) {
  const struct {
    int key;
    bool locked;
    bool shown;
    bool live;
    Action action;
  } cases[] = {
      // Locked: every key only shows the hint, Escape included.
      {Qt::Key_Escape, true, true, true, Action::ShowLockHint},
      {Qt::Key_Left, true, false, false, Action::ShowLockHint},
      {Qt::Key_Return, true, false, true, Action::ShowLockHint},
      // Escape, full screen and play keep their meaning whether the chrome shows or not.
      {Qt::Key_Escape, false, true, false, Action::Escape},
      {Qt::Key_Escape, false, false, true, Action::Escape},
      {Qt::Key_F, false, true, false, Action::ToggleFullscreen},
      {Qt::Key_F11, false, false, true, Action::ToggleFullscreen},
      {Qt::Key_Space, false, true, true, Action::TogglePlay},
      {Qt::Key_MediaTogglePlayPause, false, false, false, Action::TogglePlay},
      {Qt::Key_K, false, false, true, Action::TogglePlay},
      // Chrome hidden: arrows seek, and on live the vertical keys zap.
      {Qt::Key_Left, false, false, false, Action::SeekBack},
      {Qt::Key_Right, false, false, true, Action::SeekForward},
      {Qt::Key_Up, false, false, true, Action::ZapPrevious},
      {Qt::Key_ChannelUp, false, false, true, Action::ZapPrevious},
      {Qt::Key_PageUp, false, false, true, Action::ZapPrevious},
      {Qt::Key_Down, false, false, true, Action::ZapNext},
      {Qt::Key_ChannelDown, false, false, true, Action::ZapNext},
      {Qt::Key_PageDown, false, false, true, Action::ZapNext},
      // On a movie the vertical keys, and any other key, only bring the chrome back.
      {Qt::Key_Up, false, false, false, Action::ShowChromeConsume},
      {Qt::Key_PageDown, false, false, false, Action::ShowChromeConsume},
      {Qt::Key_Return, false, false, true, Action::ShowChromeConsume},
      // Chrome shown: arrows and other keys go on to the focused control.
      {Qt::Key_Left, false, true, false, Action::ShowChromePassOn},
      {Qt::Key_Down, false, true, true, Action::ShowChromePassOn},
      {Qt::Key_Return, false, true, false, Action::ShowChromePassOn},
  };
  for (const auto& [key, locked, shown, live, action] : cases) {
    SCOPED_TRACE(::testing::Message() << "key " << Qt::hex << key << " locked " << locked
                                      << " shown " << shown << " live " << live);
    // The second argument tells a release from a press, so each row runs twice: the press must
    // give the row's action, the release Ignore, even while locked.
    EXPECT_EQ(playerKeyAction(key, false, {.locked = locked, .controlsShown = shown, .live = live}),
              action);
    EXPECT_EQ(playerKeyAction(key, true, {.locked = locked, .controlsShown = shown, .live = live}),
              Action::Ignore)
        << "releases are left alone";
  }
  // ShowChromePassOn does show the chrome but leaves the key to the focused control, so it must
  // not count as consumed.
  EXPECT_FALSE(consumesKey(Action::ShowChromePassOn));
  EXPECT_FALSE(consumesKey(Action::Ignore));
  EXPECT_TRUE(consumesKey(Action::ShowChromeConsume));
  EXPECT_TRUE(consumesKey(Action::ShowLockHint));
}

TEST(PlayerKeysTest, EscapeClosesAPanelThenLeavesFullScreenThenThePlayer) {
  // The first argument stands for an open panel, the second for full screen. With both set the
  // panel goes first, so one press undoes one layer.
  EXPECT_EQ(escapeAction(true, true), EscapeAction::ClosePanel);
  EXPECT_EQ(escapeAction(true, false), EscapeAction::ClosePanel);
  EXPECT_EQ(escapeAction(false, true), EscapeAction::LeaveFullscreen);
  EXPECT_EQ(escapeAction(false, false), EscapeAction::Exit);
}

TEST(PlayerGestureMathTest, DoubleTapThirdsIncludeBothBordersInTheMiddle) {
  // At a width of 900 the borders lie at 300 and 600, and both belong to Middle.
  const struct {
    double x;
    TapZone zone;
  } cases[] = {{0, TapZone::Back},     {299.9, TapZone::Back}, {300, TapZone::Middle},
               {450, TapZone::Middle}, {600, TapZone::Middle}, {600.1, TapZone::Forward},
               {900, TapZone::Forward}};
  for (const auto& [x, zone] : cases) {
    SCOPED_TRACE(x);
    EXPECT_EQ(tapZoneOf(x, 900), zone);
  }
}

TEST(PlayerGestureMathTest, ADragIsDecidedPast14PixelsByItsMainDirection) {
  // The distance is the straight line, not the longer axis: 9 and 10 give about 13.45 and stay
  // undecided. A horizontal drag that may not scrub gives no answer instead of turning into a
  // volume drag.
  const struct {
    double dx;
    double dy;
    bool scrubAllowed;
    std::optional<PlayerDrag> drag;
  } cases[] = {
      {13, 0, true, std::nullopt},           // below the threshold
      {9, 10, true, std::nullopt},           // √181 < 14
      {14, 0, true, PlayerDrag::Scrub},      // at the threshold
      {-20, 5, true, PlayerDrag::Scrub},     // horizontal either way
      {20, 5, false, std::nullopt},          // live or no duration: stays undecided
      {5, 20, false, PlayerDrag::Volume},    // vertical
      {15, -15, true, PlayerDrag::Volume},   // exactly diagonal is vertical
      {-15, 15, false, PlayerDrag::Volume},  //
  };
  for (const auto& [dx, dy, scrubAllowed, drag] : cases) {
    SCOPED_TRACE(::testing::Message() << dx << ", " << dy);
    EXPECT_EQ(dragFor(dx, dy, scrubAllowed), drag);
  }
}

TEST(PlayerGestureMathTest, ThreeQuartersOfTheHeightSpanTheWholeVolume) {
  // At a height of 800 the whole range takes 600 pixels, and up is negative: -150 adds 150 / 600 =
  // 0.25 to 0.5. Results are held within 0 to 1, so 0.2 dragged 600 down ends at 0.
  const struct {
    double start;
    double dy;
    double level;
  } cases[] = {{0.5, 0, 0.5}, {0.5, -150, 0.75}, {0.5, 150, 0.25},
               {0, -600, 1},  {0.2, 600, 0},     {0.9, -600, 1}};
  for (const auto& [start, dy, level] : cases) {
    SCOPED_TRACE(::testing::Message() << start << " by " << dy);
    EXPECT_DOUBLE_EQ(volumeDragLevel(start, dy, 800), level);
  }
}

TEST(PlayerGestureMathTest, AFullSwipeMovesAtMostFiveMinutesWithinTheDuration) {
  // The width is 1000, and a full swipe is worth the smaller of 300 s and the duration, so 500
  // pixels on the 60 s clip add 30 s. The offset is rounded before it is added: -1.5 becomes -2
  // and 5 ms ends at 3 ms, where rounding the sum of 3.5 would give 4.
  const struct {
    const char* what;
    milliseconds start;
    double dx;
    milliseconds duration;
    milliseconds target;
  } cases[] = {
      {"two hours, full width", 1'000'000ms, 1000, 7'200'000ms, 1'300'000ms},
      {"two hours, back full width", 1'000'000ms, -1000, 7'200'000ms, 700'000ms},
      {"a 60 s clip, full width", 0ms, 1000, 60'000ms, 60'000ms},
      {"a 60 s clip, half width", 10'000ms, 500, 60'000ms, 40'000ms},
      {"never past the end", 7'100'000ms, 1000, 7'200'000ms, 7'200'000ms},
      {"never before the start", 20'000ms, -1000, 7'200'000ms, 0ms},
      {"half a millisecond rounds away from zero", 0ms, 0.5, 1'000ms, 1ms},
      {"and back too", 5ms, -1.5, 1'000ms, 3ms},
      {"a third rounds down", 5ms, 2.4, 1'000ms, 7ms},
  };
  for (const auto& [what, start, dx, duration, target] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(scrubTargetOf(start, dx, 1000, duration), target);
  }
}

TEST(PlayerGestureMathTest, APinchZoomsAbove108AndFitsBelow092) {
  // Both limits are exclusive: exactly 1.08 or 0.92 chooses no mode.
  EXPECT_EQ(pinchAspect(1.1), AspectMode::Zoom);
  EXPECT_EQ(pinchAspect(0.9), AspectMode::Fit);
  EXPECT_EQ(pinchAspect(1.05), std::nullopt);
  EXPECT_EQ(pinchAspect(1.08), std::nullopt);
  EXPECT_EQ(pinchAspect(0.92), std::nullopt);
}

TEST(PlayerGestureMathTest, AWheelStepIsFivePointsUpWhenScrollingUp) {
  EXPECT_DOUBLE_EQ(*wheelLevel(0.5, 120), 0.55);
  EXPECT_DOUBLE_EQ(*wheelLevel(0.5, -120), 0.45);
  EXPECT_DOUBLE_EQ(*wheelLevel(0.98, 120), 1);
  // A small delta still counts as a whole step: 0.02 less 0.05 is held at 0, while an eighth of a
  // step would leave 0.01375.
  EXPECT_DOUBLE_EQ(*wheelLevel(0.02, -15), 0);
  EXPECT_EQ(wheelLevel(0.5, 0), std::nullopt);
}

TEST(PlayerGestureMathTest, SeekStepsAddUpOnlyTheSameWay) {
  EXPECT_EQ(seekBadgeAfter(std::nullopt, false), (SeekBadge{.forward = false, .seconds = 10}));
  EXPECT_EQ(seekBadgeAfter(SeekBadge{.forward = false, .seconds = 10}, false),
            (SeekBadge{.forward = false, .seconds = 20}));
  // A turn drops the old sum, so 20 s back followed by a step forward shows 10 s.
  EXPECT_EQ(seekBadgeAfter(SeekBadge{.forward = false, .seconds = 20}, true),
            (SeekBadge{.forward = true, .seconds = 10}));
}

TEST(PlayerScreenTargetTest, PlayLocationsGiveTheirTargets) {
  const PlayTargetPtr live = playTargetOfRoute({{u"kind"_s, u"live"_s}, {u"id"_s, u"nope"_s}});
  ASSERT_TRUE(live);
  EXPECT_EQ(live->kind, PlayKind::live);
  EXPECT_EQ(live->id, u"nope"_s);
  const PlayTargetPtr movie = playTargetOfRoute({{u"kind"_s, u"anything"_s}, {u"id"_s, u"m1"_s}});
  ASSERT_TRUE(movie);
  EXPECT_EQ(movie->kind, PlayKind::movie);
  // A series entry makes the target an episode even without a kind, and the slash in its id comes
  // through unchanged.
  const PlayTargetPtr episode = playTargetOfRoute({{u"series"_s, u"s/1"_s}, {u"id"_s, u"e1"_s}});
  ASSERT_TRUE(episode);
  EXPECT_EQ(episode->kind, PlayKind::episode);
  EXPECT_EQ(episode->seriesId, u"s/1"_s);
  EXPECT_EQ(episode->id, u"e1"_s);
  EXPECT_FALSE(playTargetOfRoute({}));
}

}  // namespace
}  // namespace zelvo
