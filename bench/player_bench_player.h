#pragma once

#include <QRgb>
#include <QString>
#include <chrono>
#include <functional>

// A player under measurement in player_bench: it plays addresses in a window of its own and counts
// the frames it presents, keeping the middle pixel of the latest one, read back just before the
// buffer swap.

namespace zelvo::bench {

using BenchClock = std::chrono::steady_clock;

// libmpv's audio output for every player: its null output, which takes the sound in real time as
// a sound card does. On a machine without a sound device libmpv otherwise tries one audio driver
// after the other on every open, and one of them sometimes waits 100 ms before it gives up: that
// lottery, the same for every player, would decide the comparison.
inline constexpr const char* kBenchAudioOutput = "null";

// The colour of the box over the middle of the benchmark's clips (player_bench_clips.sh).
enum class BoxColour { None, Lime, Red, Blue, Yellow };

// The box colour a pixel shows; None for black, the window's background or anything else.
BoxColour boxColourOf(QRgb pixel);

struct PresentedFrame {
  BoxColour colour = BoxColour::None;
  BenchClock::time_point at;
};

class BenchPlayer {
 public:
  virtual ~BenchPlayer() = default;

  // Plays `address` in place of what played, at once.
  virtual void open(const QString& address, bool live) = 0;

  int presentedFrames() const { return presentedFrames_; }
  const PresentedFrame& latestFrame() const { return latestFrame_; }

 protected:
  // Called by the player right after a frame whose middle pixel is `middle` reached the screen.
  void framePresented(QRgb middle);

 private:
  int presentedFrames_ = 0;
  PresentedFrame latestFrame_;
};

// Runs the event loop until `done` holds or `limit` has passed; whether `done` held.
bool pumpEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

}  // namespace zelvo::bench
