/*
 * Measures milliseconds since construction, as the constructor starts the timer that elapsed()
 * reads.
 */
#include "core/time/monotonic_clock.h"

namespace zelvo {

SteadyMonotonicClock::SteadyMonotonicClock() {
  timer_.start();
}

std::chrono::milliseconds SteadyMonotonicClock::elapsed() const {
  return std::chrono::milliseconds(timer_.elapsed());
}

}  // namespace zelvo
