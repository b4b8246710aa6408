#include "bench/player_bench_player.h"

#include <QEventLoop>
#include <QTimer>

namespace zelvo::bench {
namespace {

// A channel is strong above this and weak below the other; video's colour conversion and the
// encoder's loss keep a solid box well inside both.
constexpr int kStrong = 170;
constexpr int kWeak = 90;

bool strong(int channel) {
  return channel >= kStrong;
}

bool weak(int channel) {
  return channel <= kWeak;
}

}  // namespace

BoxColour boxColourOf(QRgb pixel) {
  const int red = qRed(pixel);
  const int green = qGreen(pixel);
  const int blue = qBlue(pixel);
  if (weak(red) && strong(green) && weak(blue)) {
    return BoxColour::Lime;
  }
  if (strong(red) && weak(green) && weak(blue)) {
    return BoxColour::Red;
  }
  if (weak(red) && weak(green) && strong(blue)) {
    return BoxColour::Blue;
  }
  if (strong(red) && strong(green) && weak(blue)) {
    return BoxColour::Yellow;
  }
  return BoxColour::None;
}

void BenchPlayer::framePresented(QRgb middle) {
  ++presentedFrames_;
  latestFrame_ = PresentedFrame{.colour = boxColourOf(middle), .at = BenchClock::now()};
}

bool pumpEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const BenchClock::time_point deadline = BenchClock::now() + limit;
  // Wakes the loop now and then, so the deadline is noticed while nothing else happens.
  QTimer tick;
  tick.start(10);
  QEventLoop loop;
  while (!done()) {
    if (BenchClock::now() >= deadline) {
      return false;
    }
    loop.processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace zelvo::bench
