/*
 * Runs timers on a virtual millisecond count. Scheduling only queues a callback against the
 * current count; advancing takes due timers one at a time and moves the count and the clock before
 * each one fires.
 */
#include "support/time/manual_scheduler.h"

#include <QScopeGuard>
#include <stdexcept>

namespace zelvo {

ManualScheduler::ManualScheduler(std::shared_ptr<ManualClock> clock) : clock_(std::move(clock)) {}

TimerHandle ManualScheduler::singleShot(std::chrono::milliseconds delay,
                                        std::function<void()> callback) {
  return queue_.singleShot(now_, delay.count(), std::move(callback));
}

TimerHandle ManualScheduler::repeating(std::chrono::milliseconds period,
                                       std::function<void()> callback) {
  return queue_.repeating(now_, period.count(), std::move(callback));
}

void ManualScheduler::advance(std::chrono::milliseconds span) {
  if (advancing_) {
    throw std::logic_error("ManualScheduler::advance called from inside a timer callback");
  }
  advancing_ = true;
  // Runs also when a callback throws, so a later advance is not refused.
  const auto doneAdvancing = qScopeGuard([this] { advancing_ = false; });
  // A negative span counts as zero, so time does not run backwards.
  const qint64 target = now_ + std::max<qint64>(span.count(), 0);
  // Asked afresh after each firing, which lets a timer added by a callback fire in this same call.
  while (const auto timer = queue_.takeDue(target)) {
    moveTo(timer->dueAt);
    queue_.fire(*timer, now_);
  }
  moveTo(target);
}

std::chrono::milliseconds ManualScheduler::elapsed() const {
  return std::chrono::milliseconds(now_);
}

void ManualScheduler::moveTo(qint64 moment) {
  if (clock_) {
    clock_->advance(std::chrono::milliseconds(moment - now_));
  }
  now_ = moment;
}

}  // namespace zelvo
