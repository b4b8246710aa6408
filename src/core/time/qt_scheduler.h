#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>

#include "core/time/scheduler.h"
#include "core/time/timer_queue.h"

namespace zelvo {

// The application's scheduler: one precise QTimer wakes the thread for the earliest timer due, on
// a monotonic time line. Lives on the UI thread.
class QtScheduler final : public Scheduler {
 public:
  QtScheduler();

  TimerHandle singleShot(std::chrono::milliseconds delay, std::function<void()> callback) override;
  TimerHandle repeating(std::chrono::milliseconds period, std::function<void()> callback) override;

 private:
  void fireDue();
  void arm();

  QElapsedTimer clock_;
  TimerQueue queue_;
  QTimer wakeUp_;
};

}  // namespace zelvo
