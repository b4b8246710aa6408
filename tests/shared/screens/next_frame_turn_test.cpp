#include "shared/screens/next_frame_turn.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickWindow>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "support/time/manual_scheduler.h"

using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// Work that waits for a window's frame runs once, in the turn after the frame began, unless it was
// dropped on the way: cancelled, replaced, or its turn gone while the call after the frame was on
// its way.
TEST(NextFrameTurnTest, WorkRunsOnceInTheTurnAfterTheFrameUnlessDropped) {
  enum class Drop { none, cancelled, replaced, destroyed };
  for (const Drop drop : {Drop::none, Drop::cancelled, Drop::replaced, Drop::destroyed}) {
    SCOPED_TRACE(static_cast<int>(drop));
    const auto scheduler = std::make_shared<ManualScheduler>();
    QQuickWindow window;  // never shown: it begins frames only when told to
    int first = 0;
    int second = 0;
    auto turn = std::make_unique<NextFrameTurn>(scheduler);
    turn->schedule(&window, std::nullopt, [&] { ++first; });
    if (drop == Drop::replaced) {
      turn->schedule(&window, std::nullopt, [&] { ++second; });
    }
    Q_EMIT window.afterAnimating();
    EXPECT_EQ(first + second, 0) << "ran within the frame";
    if (drop == Drop::cancelled) {
      turn->cancel();
    } else if (drop == Drop::destroyed) {
      turn.reset();
    }
    QCoreApplication::sendPostedEvents();
    Q_EMIT window.afterAnimating();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(first, drop == Drop::none ? 1 : 0);
    EXPECT_EQ(second, drop == Drop::replaced ? 1 : 0);
    EXPECT_FALSE(turn && turn->isPending());
  }
}

// With a limit, work waits no longer for a window that begins no frame, and runs once.
TEST(NextFrameTurnTest, ALimitEndsTheWaitForAFrame) {
  const auto scheduler = std::make_shared<ManualScheduler>();
  QQuickWindow window;
  int ran = 0;
  NextFrameTurn turn(scheduler);
  turn.schedule(&window, 100ms, [&] { ++ran; });
  scheduler->advance(99ms);
  EXPECT_EQ(ran, 0);
  scheduler->advance(1ms);
  EXPECT_EQ(ran, 1);
  Q_EMIT window.afterAnimating();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(turn.isPending());
}

}  // namespace
}  // namespace zelvo::testing
