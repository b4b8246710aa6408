#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace zelvo::engine {

// Turns SIGTERM and SIGINT into a request to end the program as closing its window does: the
// signal handler only writes a byte to a pipe, and the event loop reads it and calls `onRequest`,
// so that what the window's closing tears down (the application's services with their temporary
// folder, the single-instance lock) is torn down then too. Each signal is handled so once: a
// second one ends the process at once, as the signal does by itself. The two signals get their
// earlier handling back when this goes. Make one at a time, after the application object; where
// the platform has no such signals, it does nothing.
class TerminationSignals {
 public:
  explicit TerminationSignals(std::function<void()> onRequest);
  ~TerminationSignals();

  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  struct Handling;

  std::function<void()> onRequest_;
  std::unique_ptr<Handling> handling_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zelvo::engine
