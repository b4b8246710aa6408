#pragma once

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>

namespace zelvo::bench {

// The processor time the calling thread has used, in ms.
inline double threadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) * 1000 + double(time.tv_nsec) / 1e6;
}

// Records the largest gap between two turns of the event loop: a precise 1 ms timer whose
// callbacks are late by as long as the thread was busy.
class StallProbe {
 public:
  // The longest gap, the time the thread spent working within it, and the most it worked within
  // any one gap (the rest of a gap it waited for a processor, on a busy machine); of the gaps in
  // which mark() was called, the most it worked within one.
  struct Stalls {
    double longest = 0;
    double busyInLongest = 0;
    double longestBusy = 0;
    double longestMarkedBusy = 0;
  };

  StallProbe() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const auto now = std::chrono::steady_clock::now();
      const double busy = threadMilliseconds();
      const double gap = std::chrono::duration<double, std::milli>(now - last_).count();
      if (gap > stalls_.longest) {
        stalls_.longest = gap;
        stalls_.busyInLongest = busy - lastBusy_;
      }
      stalls_.longestBusy = std::max(stalls_.longestBusy, busy - lastBusy_);
      if (marked_) {
        stalls_.longestMarkedBusy = std::max(stalls_.longestMarkedBusy, busy - lastBusy_);
        marked_ = false;
      }
      last_ = now;
      lastBusy_ = busy;
    });
  }

  void start() {
    stalls_ = {};
    marked_ = false;
    last_ = std::chrono::steady_clock::now();
    lastBusy_ = threadMilliseconds();
    timer_.start();
  }
  // Counts the gap the thread is in, from the probe's last turn to its next, as a marked one.
  void mark() { marked_ = true; }
  // The stalls since start(), in ms.
  Stalls stop() {
    timer_.stop();
    return stalls_;
  }

 private:
  QTimer timer_;
  std::chrono::steady_clock::time_point last_;
  double lastBusy_ = 0;
  bool marked_ = false;
  Stalls stalls_;
};

}  // namespace zelvo::bench
