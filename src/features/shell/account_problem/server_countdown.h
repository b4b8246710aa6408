#pragma once

#include <QString>

namespace zelvo {

// The seconds until the server-down view tries the sync again: 10 at first, one less on each
// tick of its one-second timer, and on the tick after 1 back to 10 with a retry. So it reads
// "0:10", "0:09" … "0:01" and never "0:00".
class ServerCountdown {
 public:
  static constexpr int kSeconds = 10;

  int secondsLeft() const { return secondsLeft_; }
  // "0:" and the seconds left in two digits.
  QString text() const;

  // One second has passed; true when that second is the time to retry.
  bool tick();
  // Back to 10, as after a retry.
  void restart() { secondsLeft_ = kSeconds; }

 private:
  int secondsLeft_ = kSeconds;
};

}  // namespace zelvo
