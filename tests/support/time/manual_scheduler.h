#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "core/time/monotonic_clock.h"
#include "core/time/scheduler.h"
#include "core/time/timer_queue.h"
#include "support/time/manual_clock.h"

namespace zelvo {

// A scheduler on virtual time, for tests: nothing fires until advance() moves time on. Made with a
// ManualClock, it moves that clock along, so a callback reads the moment its timer was due. Its
// virtual time is also the monotonic clock of the tests, which setting the ManualClock leaves be.
class ManualScheduler final : public Scheduler, public MonotonicClock {
 public:
  ManualScheduler() = default;
  explicit ManualScheduler(std::shared_ptr<ManualClock> clock);

  TimerHandle singleShot(std::chrono::milliseconds delay, std::function<void()> callback) override;
  TimerHandle repeating(std::chrono::milliseconds period, std::function<void()> callback) override;

  // Moves virtual time on by `span`, firing every timer that falls due on the way in time order
  // (in scheduling order for one moment), timers scheduled by those callbacks included; a repeating
  // timer fires once for each of its periods. advance(0ms) fires what is due now. Not to be called
  // from inside a callback.
  void advance(std::chrono::milliseconds span);

  // Virtual time since the scheduler was made.
  std::chrono::milliseconds elapsed() const override;

 private:
  void moveTo(qint64 moment);

  std::shared_ptr<ManualClock> clock_;
  qint64 now_ = 0;
  bool advancing_ = false;
  TimerQueue queue_;
};

}  // namespace zelvo
