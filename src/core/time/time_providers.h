#pragma once

#include <memory>

#include "core/providers/providers.h"
#include "core/time/clock.h"
#include "core/time/monotonic_clock.h"
#include "core/time/qt_scheduler.h"
#include "core/time/scheduler.h"

namespace zelvo {

// The clock that logic reads the current time from.
inline const Provider<Clock> clockProvider{
    [](Providers&) -> std::shared_ptr<Clock> { return std::make_shared<SystemClock>(); }};

// The time line that spans which must not follow the system's clock are measured on.
inline const Provider<MonotonicClock> monotonicClockProvider{
    [](Providers&) -> std::shared_ptr<MonotonicClock> {
      return std::make_shared<SteadyMonotonicClock>();
    }};

// The scheduler that logic takes its timers from; used on the UI thread.
inline const Provider<Scheduler> schedulerProvider{
    [](Providers&) -> std::shared_ptr<Scheduler> { return std::make_shared<QtScheduler>(); }};

}  // namespace zelvo
