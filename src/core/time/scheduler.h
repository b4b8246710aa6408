#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace zelvo {

struct ScheduledTimer;

// The caller's hold on one timer. The timer runs while its handle lives: destroying the handle or
// calling cancel() stops it, also from inside the timer's own callback, and a handle may outlive
// the scheduler that made it. Move-only.
class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(std::shared_ptr<ScheduledTimer> timer);
  TimerHandle(const TimerHandle&) = delete;
  TimerHandle& operator=(const TimerHandle&) = delete;
  TimerHandle(TimerHandle&& other) noexcept = default;
  TimerHandle& operator=(TimerHandle&& other) noexcept;
  ~TimerHandle();

  void cancel();

  // True while the timer will still fire: a one-shot timer until it fires, a repeating one until
  // it is cancelled or its scheduler goes.
  bool isActive() const;

 private:
  std::shared_ptr<ScheduledTimer> timer_;
};

// Where logic gets its timers. Callbacks run on the thread that owns the scheduler (the UI thread),
// never inside the call that schedules them. Tests put a ManualScheduler in place of the
// QtScheduler.
class Scheduler {
 public:
  virtual ~Scheduler() = default;

  // Calls `callback` once, `delay` from now (a negative delay counts as none).
  [[nodiscard]] virtual TimerHandle singleShot(std::chrono::milliseconds delay,
                                               std::function<void()> callback) = 0;

  // Calls `callback` every `period` (at least one millisecond) until the handle stops it. A
  // repeating timer never fires twice for one moment: periods missed while the thread was busy are
  // skipped.
  [[nodiscard]] virtual TimerHandle repeating(std::chrono::milliseconds period,
                                              std::function<void()> callback) = 0;
};

}  // namespace zelvo
