/*
 * Creates one clock and gives it to the scheduler, so advancing moves both. Installing shares
 * these same objects with the providers.
 */
#include "support/time/manual_time.h"

#include "core/time/time_providers.h"

namespace zelvo {

ManualTime::ManualTime(const QDateTime& start)
    : clock_(std::make_shared<ManualClock>(start)),
      scheduler_(std::make_shared<ManualScheduler>(clock_)) {}

void ManualTime::install(Providers& providers) const {
  providers.override(clockProvider, std::shared_ptr<Clock>(clock_));
  providers.override(schedulerProvider, std::shared_ptr<Scheduler>(scheduler_));
  // The same scheduler object again, so timers and monotonic readings agree.
  providers.override(monotonicClockProvider, std::shared_ptr<MonotonicClock>(scheduler_));
}

}  // namespace zelvo
