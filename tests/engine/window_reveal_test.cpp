#include "engine/window_reveal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickWindow>

#include "support/time/manual_scheduler.h"

namespace zelvo::engine {
namespace {

using namespace std::chrono_literals;

class WindowRevealTest : public ::testing::Test {
 protected:
  // Runs the event loop until `done` holds, for at most a few seconds.
  template <typename Condition>
  static bool serveUntil(Condition done) {
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }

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

  EXPECT_TRUE(serveUntil([this] { return reveal.revealed(); }));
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
  EXPECT_TRUE(serveUntil([this] { return reveal.revealed(); }));
  EXPECT_EQ(before, 1);
  reveal.whenRevealed([&] { ++after; });
  EXPECT_EQ(after, 1);
  reveal.revealNow();
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace zelvo::engine
