#include "core/time/qt_scheduler.h"

#include <algorithm>
#include <limits>

namespace zelvo {

QtScheduler::QtScheduler() {
  clock_.start();
  wakeUp_.setSingleShot(true);
  wakeUp_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&wakeUp_, &QTimer::timeout, &wakeUp_, [this] { fireDue(); });
}

TimerHandle QtScheduler::singleShot(std::chrono::milliseconds delay,
                                    std::function<void()> callback) {
  auto handle = queue_.singleShot(clock_.elapsed(), delay.count(), std::move(callback));
  arm();
  return handle;
}

TimerHandle QtScheduler::repeating(std::chrono::milliseconds period,
                                   std::function<void()> callback) {
  auto handle = queue_.repeating(clock_.elapsed(), period.count(), std::move(callback));
  arm();
  return handle;
}

void QtScheduler::fireDue() {
  // Only what is due by `now` fires here: a timer that a callback schedules for later waits for the
  // next wake-up, so a chain of short delays cannot keep the event loop from running.
  const qint64 now = clock_.elapsed();
  while (const auto timer = queue_.takeDue(now)) {
    queue_.fire(*timer, now);
  }
  arm();
}

void QtScheduler::arm() {
  const auto due = queue_.nextDueAt();
  if (!due) {
    wakeUp_.stop();
    return;
  }
  const qint64 wait = std::max<qint64>(*due - clock_.elapsed(), 0);
  if (!wakeUp_.isActive() || wakeUp_.remainingTime() > wait) {
    wakeUp_.start(static_cast<int>(std::min<qint64>(wait, std::numeric_limits<int>::max())));
  }
}

}  // namespace zelvo
