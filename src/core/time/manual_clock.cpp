/*
 * Holds a moment that moves only when told to, converted to UTC on entry.
 */
#include "core/time/manual_clock.h"

namespace zelvo {

ManualClock::ManualClock(const QDateTime& start) : now_(start.toUTC()) {}

QDateTime ManualClock::now() const {
  return now_;
}

void ManualClock::advance(std::chrono::milliseconds span) {
  // A negative span moves the time back.
  now_ = now_.addMSecs(span.count());
}

void ManualClock::set(const QDateTime& moment) {
  now_ = moment.toUTC();
}

}  // namespace zelvo
