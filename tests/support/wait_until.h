#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

namespace zelvo::testing {

// How long a test waits for work that should finish: generous, since a sanitizer build on a busy
// machine can be that slow. A wait that runs out is a failure, never a pass.
inline constexpr std::chrono::milliseconds kWaitLimit{60'000};

// Runs the event loop until `condition()` holds, for work that other threads finish; gives up after
// `limit` and returns whether it held. Sleeps until an event arrives rather than spinning, and
// looks again every few milliseconds: a condition on what another thread changes may come true
// without any event reaching this one.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds limit = kWaitLimit) {
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(limit);
  QTimer lookAgain;
  lookAgain.start(5);
  while (!condition() && deadline.isActive()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return condition();
}

}  // namespace zelvo::testing
