#pragma once

#include <QElapsedTimer>
#include <chrono>

namespace zelvo {

// Where logic measures spans that must not follow changes of the system's clock (a block, an
// unlock window): a time line that only moves forward, from an origin of its own.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;

  // The time since the clock's origin; never less than an earlier reading.
  virtual std::chrono::milliseconds elapsed() const = 0;
};

// The system's monotonic clock, from the moment it was made.
class SteadyMonotonicClock final : public MonotonicClock {
 public:
  SteadyMonotonicClock();

  std::chrono::milliseconds elapsed() const override;

 private:
  QElapsedTimer timer_;
};

}  // namespace zelvo
