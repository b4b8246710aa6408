/*
 * Holds the moment as one atomic count of milliseconds since the epoch, so a start given in
 * another time zone reads back in UTC.
 */
#include "support/time/manual_clock.h"

namespace zelvo {

ManualClock::ManualClock(const QDateTime& start) : msecsSinceEpoch_(start.toMSecsSinceEpoch()) {}

QDateTime ManualClock::now() const {
  return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch_.load(), Qt::UTC);
}

void ManualClock::advance(std::chrono::milliseconds span) {
  msecsSinceEpoch_.fetch_add(span.count());
}

void ManualClock::set(const QDateTime& moment) {
  msecsSinceEpoch_.store(moment.toMSecsSinceEpoch());
}

}  // namespace zelvo
