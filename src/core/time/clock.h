#pragma once

#include <QDateTime>

namespace zelvo {

// Where the application reads the current time. Logic never asks the system directly, so tests can
// put a ManualClock in its place.
class Clock {
 public:
  virtual ~Clock() = default;

  // The current moment, in UTC.
  virtual QDateTime now() const = 0;
};

// The system's clock.
class SystemClock final : public Clock {
 public:
  QDateTime now() const override;
};

}  // namespace zelvo
