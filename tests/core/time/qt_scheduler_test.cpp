#include "core/time/qt_scheduler.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <memory>
#include <vector>

#include "core/providers/providers.h"
#include "core/time/time_providers.h"
#include "support/wait_for.h"

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The real scheduler against the event loop, with delays of a few milliseconds. Delays count from
// each scheduling call, so the expectations leave room for a busy machine to pause the test
// between two calls.

TEST(QtScheduler, FiresOnTheEventLoopInDueOrder) {
  QtScheduler scheduler;
  QStringList fired;
  auto later = scheduler.singleShot(150ms, [&] { fired << u"later"_s; });
  auto sooner = scheduler.singleShot(70ms, [&] { fired << u"sooner"_s; });
  auto now = scheduler.singleShot(0ms, [&] { fired << u"now"_s; });
  EXPECT_TRUE(fired.isEmpty()) << "nothing fires inside the scheduling call";

  ASSERT_TRUE(testing::waitUntil([&] { return fired.size() == 3; }));
  EXPECT_EQ(fired.join(u", "_s).toStdString(), "now, sooner, later");
}

TEST(QtScheduler, RepeatsUntilCancelledFromItsOwnCallback) {
  QtScheduler scheduler;
  int ticks = 0;
  TimerHandle tick;
  tick = scheduler.repeating(2ms, [&] {
    if (++ticks == 3) {
      tick.cancel();
    }
  });
  ASSERT_TRUE(testing::waitUntil([&] { return ticks == 3; }));

  // Scheduled only once the third tick has run, so however late the thread was, any fourth tick
  // would come before it.
  bool settled = false;
  auto check = scheduler.singleShot(20ms, [&] { settled = true; });
  ASSERT_TRUE(testing::waitUntil([&] { return settled; }));
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(tick.isActive());
}

TEST(QtScheduler, RepeatingTimerSkipsPeriodsMissedWhileTheThreadWasBusy) {
  // Started before the scheduler, this clock never reads less than the scheduler's own.
  QElapsedTimer clock;
  clock.start();
  QtScheduler scheduler;
  std::vector<qint64> ticks;
  auto tick = scheduler.repeating(10ms, [&] { ticks.push_back(clock.elapsed()); });
  auto busy = scheduler.singleShot(0ms, [] { QThread::msleep(55); });

  ASSERT_TRUE(testing::waitUntil([&] { return ticks.size() >= 2; }));
  // The periods due at 10 to 50 ms passed during the block: they give one tick when it ends, and
  // the next waits for a period boundary after that, rather than a burst of ticks at one moment.
  // That boundary can be under a millisecond away, so only its lower bound is certain.
  EXPECT_GE(ticks[0], 55);
  EXPECT_GE(ticks[1], 60);
}

TEST(QtScheduler, CancelledTimerNeverFiresAndItsHandleOutlivesTheScheduler) {
  bool cancelledFired = false;
  TimerHandle survivor;
  {
    QtScheduler scheduler;
    auto cancelled = scheduler.singleShot(1ms, [&] { cancelledFired = true; });
    cancelled.cancel();
    survivor = scheduler.singleShot(1ms, [] {});
    bool done = false;
    auto marker = scheduler.singleShot(10ms, [&] { done = true; });
    ASSERT_TRUE(testing::waitUntil([&] { return done; }));
    survivor = scheduler.singleShot(1h, [] {});
  }
  EXPECT_FALSE(cancelledFired);
  EXPECT_FALSE(survivor.isActive());
}

TEST(TimeProviders, RealClockReadsUtcNow) {
  Providers providers;
  const QDateTime before = QDateTime::currentDateTimeUtc();
  const QDateTime now = providers.get(clockProvider).now();

  EXPECT_EQ(now.timeSpec(), Qt::UTC);
  EXPECT_GE(now, before);
  EXPECT_NE(dynamic_cast<QtScheduler*>(&providers.get(schedulerProvider)), nullptr);
}

}  // namespace
}  // namespace zelvo
