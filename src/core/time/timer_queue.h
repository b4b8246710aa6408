#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/time/scheduler.h"

namespace zelvo {

// One timer as its scheduler and its handle share it. Times are milliseconds on the scheduler's
// own time line.
struct ScheduledTimer {
  std::function<void()> callback;
  qint64 dueAt = 0;
  qint64 period = 0;  // 0 for a one-shot timer
  quint64 order = 0;  // timers due at the same moment fire in the order they were scheduled
  bool active = true;
  bool firing = false;

  // Deactivates the timer and releases what its callback holds; a running callback is released
  // when it returns.
  void stop();
};

// The timers of one scheduler in due order; the scheduler decides what "now" is. Used by both the
// real and the manual scheduler so that they order, repeat and cancel alike.
class TimerQueue {
 public:
  TimerQueue() = default;
  TimerQueue(const TimerQueue&) = delete;
  TimerQueue& operator=(const TimerQueue&) = delete;
  // Stops every timer left; their handles then report them inactive.
  ~TimerQueue();

  TimerHandle singleShot(qint64 now, qint64 delay, std::function<void()> callback);
  TimerHandle repeating(qint64 now, qint64 period, std::function<void()> callback);

  // The moment the earliest active timer is due, if any.
  std::optional<qint64> nextDueAt();

  // The earliest active timer due at or before `until`, or null. A timer whose callback is running
  // is not due again until it returns.
  std::shared_ptr<ScheduledTimer> takeDue(qint64 until);

  // Runs the timer's callback at `now`, then schedules its next period or lets it go.
  void fire(ScheduledTimer& timer, qint64 now);

 private:
  TimerHandle add(qint64 dueAt, qint64 period, std::function<void()> callback);
  void dropFinished();

  std::vector<std::shared_ptr<ScheduledTimer>> timers_;
  quint64 nextOrder_ = 0;
};

}  // namespace zelvo
