#pragma once

#include <QDateTime>
#include <chrono>
#include <memory>

#include "core/providers/providers.h"
#include "support/time/manual_clock.h"
#include "support/time/manual_scheduler.h"

namespace zelvo {

// A manual clock and a manual scheduler that moves it, for tests:
//
//   ManualTime time(QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC));
//   time.install(providers);  // before anything reads the clock or the scheduler
//   time.advance(4s);         // fires what falls due; the clock reads 20:00:04
class ManualTime {
 public:
  explicit ManualTime(const QDateTime& start);

  ManualClock& clock() const { return *clock_; }
  ManualScheduler& scheduler() const { return *scheduler_; }

  void advance(std::chrono::milliseconds span) const { scheduler_->advance(span); }

  // Puts the clock, the scheduler and its time line in place of the real ones in `providers`.
  void install(Providers& providers) const;

 private:
  std::shared_ptr<ManualClock> clock_;
  std::shared_ptr<ManualScheduler> scheduler_;
};

}  // namespace zelvo
