/*
 * Checks the virtual-time scheduler through a log that stamps each firing with the elapsed
 * milliseconds, so one string shows both order and moment. Most tests schedule timers on the
 * fixture's scheduler, advance the time and compare that string. The last ones build their own
 * objects, to see what happens when a scheduler goes before its handles and when manual time is
 * installed in providers.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/providers/providers.h"
#include "core/time/time_providers.h"
#include "support/time/manual_time.h"

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

const QDateTime kStart(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);

// Records which timer fired at which virtual moment: "name@ms, name@ms".
class FiringLog {
 public:
  explicit FiringLog(const ManualScheduler& scheduler) : scheduler_(scheduler) {}

  // The callback keeps a pointer to this log, so the log must outlive any advance that can fire
  // it.
  std::function<void()> entry(const QString& name) {
    return [this, name] { add(name); };
  }
  void add(const QString& name) {
    entries_ << name + u'@' + QString::number(scheduler_.elapsed().count());
  }
  std::string text() const { return entries_.join(u", "_s).toStdString(); }

 private:
  const ManualScheduler& scheduler_;
  QStringList entries_;
};

class ManualSchedulerTest : public ::testing::Test {
 protected:
  // The order of these members matters: the scheduler reference comes from the time, and the log
  // reads that scheduler.
  ManualTime time{kStart};
  ManualScheduler& scheduler = time.scheduler();
  FiringLog log{scheduler};
};

TEST_F(ManualSchedulerTest, FiresDueTimersInTimeOrderAndOneMomentInSchedulingOrder) {
  auto late = scheduler.singleShot(300ms, log.entry(u"late"_s));
  auto first = scheduler.singleShot(100ms, log.entry(u"first"_s));
  auto second = scheduler.singleShot(100ms, log.entry(u"second"_s));
  // One millisecond past the target: a timer due at exactly 300 fires, this one stays active.
  auto beyond = scheduler.singleShot(301ms, log.entry(u"beyond"_s));

  time.advance(300ms);

  EXPECT_EQ(log.text(), "first@100, second@100, late@300");
  EXPECT_FALSE(first.isActive());
  EXPECT_TRUE(beyond.isActive());
  EXPECT_EQ(scheduler.elapsed(), 300ms);
}

TEST_F(ManualSchedulerTest, ZeroAdvanceFiresWhatIsDueNowAndNegativeDelayCountsAsNone) {
  auto now = scheduler.singleShot(0ms, log.entry(u"now"_s));
  // Kept as it is, the delay would be due at -5 and sort before the other timer; the expected log
  // has it second, at 0.
  auto past = scheduler.singleShot(-5ms, log.entry(u"past"_s));
  EXPECT_EQ(log.text(), "") << "nothing fires inside the scheduling call";

  time.advance(0ms);

  EXPECT_EQ(log.text(), "now@0, past@0");
}

TEST_F(ManualSchedulerTest, CallbackReadsTheClockAtTheMomentItsTimerWasDue) {
  std::optional<QDateTime> seen;
  auto timer = scheduler.singleShot(1500ms, [&] { seen = time.clock().now(); });

  time.advance(4s);

  // The advance goes on to 20:00:04, yet the callback must have read 20:00:01.5.
  EXPECT_EQ(seen, kStart.addMSecs(1500));
  EXPECT_EQ(time.clock().now(), kStart.addSecs(4));
}

TEST_F(ManualSchedulerTest, TimersScheduledByCallbacksFireWithinTheSameAdvance) {
  TimerHandle chained;
  TimerHandle tooLate;
  auto start = scheduler.singleShot(100ms, [&] {
    log.add(u"start"_s);
    chained = scheduler.singleShot(50ms, log.entry(u"chained"_s));
    // Delays count from the callback's own moment: 100 + 150 = 250 lies beyond the first target of
    // 200, while the chained timer at 150 lies within it.
    tooLate = scheduler.singleShot(150ms, log.entry(u"tooLate"_s));
  });
  auto between = scheduler.singleShot(120ms, log.entry(u"between"_s));

  time.advance(200ms);
  EXPECT_EQ(log.text(), "start@100, between@120, chained@150");

  time.advance(50ms);
  EXPECT_EQ(log.text(), "start@100, between@120, chained@150, tooLate@250");
}

TEST_F(ManualSchedulerTest, RepeatingTimerFiresOncePerPeriodUntilCancelled) {
  auto tick = scheduler.repeating(300ms, log.entry(u"tick"_s));

  // Stops 100 ms into the fourth period; the next 200 ms complete it at 1200, so a period carries
  // over from one advance to the next.
  time.advance(1000ms);
  EXPECT_EQ(log.text(), "tick@300, tick@600, tick@900");
  EXPECT_TRUE(tick.isActive());

  time.advance(200ms);
  EXPECT_EQ(log.text(), "tick@300, tick@600, tick@900, tick@1200");

  tick.cancel();
  time.advance(1000ms);
  EXPECT_EQ(log.text(), "tick@300, tick@600, tick@900, tick@1200");
  EXPECT_FALSE(tick.isActive());
}

TEST_F(ManualSchedulerTest, RepeatingTimerInterleavesWithOneShotsInTimeOrder) {
  auto tick = scheduler.repeating(100ms, log.entry(u"tick"_s));
  auto once = scheduler.singleShot(150ms, log.entry(u"once"_s));

  time.advance(250ms);

  EXPECT_EQ(log.text(), "tick@100, once@150, tick@200");
}

TEST_F(ManualSchedulerTest, ExceptionFromACallbackLeavesTheSchedulerUsable) {
  bool fail = true;
  auto tick = scheduler.repeating(100ms, [&] {
    log.add(u"tick"_s);
    if (fail) {
      fail = false;
      throw std::runtime_error("callback failed");
    }
  });

  // The exception passes out through the advance with time standing at 100. The next advance must
  // be accepted, and the repeating timer must still be queued for 200.
  EXPECT_THROW(time.advance(100ms), std::runtime_error);
  time.advance(100ms);

  EXPECT_EQ(log.text(), "tick@100, tick@200");
}

TEST_F(ManualSchedulerTest, RepeatingTimerNeedsAPeriod) {
  // With no period the timer would be due again at the same moment, and an advance would never get
  // past it.
  EXPECT_THROW((void)scheduler.repeating(0ms, [] {}), std::invalid_argument);
}

TEST_F(ManualSchedulerTest, CancellingFromInsideCallbacksIsSafe) {
  TimerHandle tick;
  TimerHandle sameMoment;
  int ticks = 0;
  // Scheduled before the one-shot, so at 100 ms it runs first and can still cancel it.
  tick = scheduler.repeating(100ms, [&] {
    ++ticks;
    tick.cancel();        // itself, while running
    sameMoment.cancel();  // another timer due at this very moment, not yet fired
  });
  sameMoment = scheduler.singleShot(100ms, log.entry(u"sameMoment"_s));

  time.advance(1s);

  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(log.text(), "");
}

TEST_F(ManualSchedulerTest, HandleReplacedInsideItsOwnCallbackReschedules) {
  // The debounce pattern: each firing replaces the handle that holds the running timer.
  TimerHandle handle;
  int runs = 0;
  std::function<void()> again;
  again = [&] {
    log.add(u"run"_s);
    if (++runs < 3) {
      // Assigning here drops the handle of the very timer whose callback is running; the new timer
      // must survive that. It is due at 220 + 220 = 440, then 660, and the third run schedules
      // nothing.
      handle = scheduler.singleShot(220ms, again);
    }
  };
  handle = scheduler.singleShot(220ms, again);

  time.advance(1s);

  EXPECT_EQ(log.text(), "run@220, run@440, run@660");
}

TEST_F(ManualSchedulerTest, DestroyingTheHandleCancelsAndReleasesTheCallback) {
  const auto held = std::make_shared<int>(0);
  {
    auto timer = scheduler.singleShot(100ms, [held] { ++*held; });
    // One owner is the test, the other the callback's capture; the count falls to one only when
    // the callback itself is destroyed.
    EXPECT_EQ(held.use_count(), 2);
  }
  EXPECT_EQ(held.use_count(), 1);

  time.advance(1s);
  EXPECT_EQ(*held, 0);
}

TEST(ManualSchedulerLifetime, HandleOutlivesItsScheduler) {
  const auto held = std::make_shared<int>(0);
  // Declared outside the block, so both handles are still there after the scheduler is destroyed.
  TimerHandle oneShot;
  TimerHandle tick;
  {
    ManualScheduler scheduler;
    oneShot = scheduler.singleShot(100ms, [held] { ++*held; });
    tick = scheduler.repeating(100ms, [held] { ++*held; });
  }

  EXPECT_FALSE(oneShot.isActive());
  EXPECT_FALSE(tick.isActive());
  EXPECT_EQ(held.use_count(), 1) << "the scheduler releases its callbacks when it goes";
  // Cancelling must also be harmless when there is no scheduler left to tell.
  tick.cancel();
  EXPECT_EQ(*held, 0);
}

TEST(ManualTimeProviders, InstallPutsTheManualClockAndSchedulerInPlace) {
  ManualTime time(kStart);
  Providers providers;
  time.install(providers);

  int fired = 0;
  // Goes through the provider, as application code would, so the firing shows that the installed
  // scheduler is the one being advanced.
  auto timer = providers.get(schedulerProvider).singleShot(30s, [&] { ++fired; });
  time.advance(30s);

  EXPECT_EQ(fired, 1);
  EXPECT_EQ(providers.get(clockProvider).now(), kStart.addSecs(30));
}

}  // namespace
}  // namespace zelvo
