#include "engine/window_reveal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>
#include <thread>

#include "support/time/manual_scheduler.h"
#include "support/wait_until.h"

namespace zelvo::engine {
namespace {

using namespace std::chrono_literals;
using zelvo::testing::waitUntil;

class WindowRevealTest : public ::testing::Test {
 protected:
  bool shownOpaque() const { return window.isVisible() && window.opacity() == 1.0; }

  QQuickWindow window;
  ManualScheduler scheduler;
  WindowReveal reveal{window, scheduler};
};

TEST_F(WindowRevealTest, ContentIsDrawnTransparentAndRevealedAtTheFirstFrame) {
  EXPECT_FALSE(window.isVisible());
  reveal.contentReady();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.opacity(), 0.0);
  EXPECT_FALSE(reveal.revealed());

  EXPECT_TRUE(waitUntil([this] { return reveal.revealed(); }));
  EXPECT_TRUE(shownOpaque());
}

// Where the scene graph swaps on a thread of its own, the window's thread may meet other events
// of the window (the window system's second exposure, which draws the frame again) before the
// swap's notice: the first of them reveals it, before it is handled.
TEST_F(WindowRevealTest, TheFirstEventAfterTheFirstSwapRevealsTheWindow) {
  reveal.contentReady();
  QEvent before(QEvent::User);
  QCoreApplication::sendEvent(&window, &before);
  EXPECT_FALSE(reveal.revealed()) << "nothing is on screen yet";

  std::thread([this] { Q_EMIT window.frameSwapped(); }).join();
  QEvent after(QEvent::User);
  QCoreApplication::sendEvent(&window, &after);
  EXPECT_TRUE(reveal.revealed());
  EXPECT_TRUE(shownOpaque());
}

TEST_F(WindowRevealTest, AWindowWithoutContentIsRevealedAtTheDeadline) {
  scheduler.advance(WindowReveal::kDeadline - 1ms);
  EXPECT_FALSE(window.isVisible());
  scheduler.advance(1ms);
  EXPECT_TRUE(reveal.revealed());
  EXPECT_TRUE(shownOpaque());
}

TEST_F(WindowRevealTest, ContentThatNeverDrawsIsRevealedAtTheDeadline) {
  reveal.contentReady();
  scheduler.advance(WindowReveal::kDeadline);
  EXPECT_TRUE(reveal.revealed());
  EXPECT_TRUE(shownOpaque());
}

TEST_F(WindowRevealTest, ARequestRevealsAtOnceAndOnlyOnce) {
  reveal.revealNow();
  EXPECT_TRUE(shownOpaque());

  // Whatever comes later leaves the window as the user has it.
  window.hide();
  reveal.contentReady();
  scheduler.advance(WindowReveal::kDeadline);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowRevealTest, WorkLeftForTheRevealRunsOnceThenAndAtOnceAfterIt) {
  int before = 0;
  int after = 0;
  reveal.whenRevealed([&] { ++before; });
  reveal.contentReady();
  EXPECT_EQ(before, 0) << "nothing runs before the first frame";
  EXPECT_TRUE(waitUntil([this] { return reveal.revealed(); }));
  EXPECT_EQ(before, 1);
  reveal.whenRevealed([&] { ++after; });
  EXPECT_EQ(after, 1);
  reveal.revealNow();
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace zelvo::engine
