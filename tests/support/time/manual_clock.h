#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <atomic>
#include <chrono>

#include "core/time/clock.h"

namespace zelvo {

// A clock that stands still until it is moved; for tests. A ManualScheduler made with it moves it
// along as its timers fire. Other threads may read it while the test moves it.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(const QDateTime& start);

  QDateTime now() const override;

  void advance(std::chrono::milliseconds span);
  void set(const QDateTime& moment);

 private:
  std::atomic<qint64> msecsSinceEpoch_;
};

}  // namespace zelvo
