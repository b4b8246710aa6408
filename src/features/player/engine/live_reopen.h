#pragma once

#include <chrono>
#include <optional>

namespace zelvo {

// When a live stream is opened again. A stream that has played and then ends or stalls is
// reopened at its live edge after 0.5 s; a reopen that ends without playing is followed by one
// after 1 s, then 2 s; the third such reopen, like a first open that never played, is the failure.
class LiveReopen {
 public:
  // A new address: nothing has played.
  void reset();
  // The address was handed to libmpv again.
  void loaded() { playedSinceLoad_ = false; }
  // The current load plays.
  void played();
  bool hasPlayed() const { return everPlayed_; }

  // The stream ended or stalled: the wait before opening it again, or none when playback failed.
  std::optional<std::chrono::milliseconds> ended();

 private:
  bool everPlayed_ = false;
  bool playedSinceLoad_ = false;
  int fruitless_ = 0;
};

}  // namespace zelvo
