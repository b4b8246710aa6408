/*
 * Serves the system's current time, already in UTC, to Clock's callers.
 */
#include "core/time/clock.h"

namespace zelvo {

QDateTime SystemClock::now() const {
  return QDateTime::currentDateTimeUtc();
}

}  // namespace zelvo
