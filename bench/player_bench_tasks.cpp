/*
 * Measures opening times, channel switches, processor time and memory of players built by the
 * caller's maker. Opening goes through a clock reading, open() and awaitBox(), which runs the
 * event loop until the expected box colour is on the latest frame; keepPlaying() then lets
 * playback go on. A measurement that succeeds ends its player with release(), so teardown is not
 * counted in the next one.
 */
#include "bench/player_bench_tasks.h"

#include <time.h>

#include <QEventLoop>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include "bench/frame_bench.h"

namespace zelvo::bench {
namespace {

using std::chrono::milliseconds;

constexpr std::chrono::seconds kFrameLimit{20};
// A viewer looks at a channel for a moment before moving on.
constexpr milliseconds kWatch{500};
constexpr milliseconds kSamplePeriod{100};

double millisecondsBetween(BenchClock::time_point from, BenchClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The time of the first frame with a `box` box presented from `since` on.
BenchClock::time_point awaitBox(const BenchPlayer& player, BoxColour box,
                                BenchClock::time_point since) {
  const bool shown = pumpEventsUntil(
      [&] {
        const PresentedFrame& frame = player.latestFrame();
        // Both tests are needed: the colour rejects frames of the previous channel still presented
        // after the switch, the time rejects a matching frame recorded before open().
        return frame.colour == box && frame.at >= since;
      },
      kFrameLimit);
  if (!shown) {
    throw std::runtime_error("the clip's first frame did not come");
  }
  return player.latestFrame().at;
}

double openAndAwait(BenchPlayer& player, const QUrl& address, bool live, BoxColour box) {
  const BenchClock::time_point opened = BenchClock::now();
  player.open(address.toString(), live);
  return millisecondsBetween(opened, awaitBox(player, box, opened));
}

// Runs the event loop rather than sleeping, so that timers and window events on this thread are
// still handled during the span.
void keepPlaying(milliseconds span) {
  QEventLoop loop;
  QTimer::singleShot(span, &loop, &QEventLoop::quit);
  loop.exec();
}

// Destroys a player and waits for what it left to finish in the background (libmpv's teardown).
void release(std::unique_ptr<BenchPlayer>& player) {
  player.reset();
  QThreadPool::globalInstance()->waitForDone();
}

double processCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  // 2 s and 500,000,000 ns make 2500 ms.
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace

std::vector<double> measureOpens(const PlayerMaker& makePlayer, const QUrl& address, BoxColour box,
                                 int count) {
  std::vector<double> times;
  for (int run = 0; run < count; ++run) {
    std::unique_ptr<BenchPlayer> player = makePlayer();
    times.push_back(openAndAwait(*player, address, false, box));
    // Released inside the loop but after the time is taken, so neither this run nor the next
    // includes the teardown.
    release(player);
  }
  return times;
}

std::vector<double> measureZaps(const PlayerMaker& makePlayer, const QUrl& first,
                                BoxColour firstBox, const QUrl& second, BoxColour secondBox,
                                int count) {
  std::unique_ptr<BenchPlayer> player = makePlayer();
  openAndAwait(*player, first, true, firstBox);
  std::vector<double> times;
  for (int zap = 0; zap < count; ++zap) {
    keepPlaying(kWatch);
    // The untimed open above leaves the first channel playing, so zap 0 goes to the second, zap 1
    // back to the first, and so on.
    const bool toSecond = zap % 2 == 0;
    times.push_back(
        openAndAwait(*player, toSecond ? second : first, true, toSecond ? secondBox : firstBox));
  }
  release(player);
  return times;
}

CpuFigure measureCpu(const PlayerMaker& makePlayer, const QUrl& address, BoxColour box,
                     std::chrono::seconds span) {
  std::unique_ptr<BenchPlayer> player = makePlayer();
  openAndAwait(*player, address, false, box);
  // Both counters are taken as differences, which leaves out the opening: 40 frames before and 340
  // after give 300.
  const double cpuBefore = processCpuMs();
  const int framesBefore = player->presentedFrames();
  keepPlaying(span);
  const CpuFigure figure{.cpuMs = processCpuMs() - cpuBefore,
                         .frames = player->presentedFrames() - framesBefore};
  release(player);
  return figure;
}

MemoryFigure measureMemory(const PlayerMaker& makePlayer, const QUrl& address, BoxColour box,
                           std::chrono::seconds span) {
  std::unique_ptr<BenchPlayer> player = makePlayer();
  keepPlaying(kWatch);
  MemoryFigure figure{.baselineKb = residentBytes() / 1024, .peakKb = 0, .frames = 0};
  // Starting from the baseline keeps the peak from ever being below it, even if no sample is
  // taken.
  figure.peakKb = figure.baselineKb;
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout,
                   [&figure] { figure.peakKb = std::max(figure.peakKb, residentBytes() / 1024); });
  sampler.start(kSamplePeriod);
  const BenchClock::time_point opened = BenchClock::now();
  player->open(address.toString(), true);
  awaitBox(*player, box, opened);
  // The wait for the first frame counts towards the span: of 60 s, a frame after 400 ms leaves
  // 59,600 ms. A wait longer than the span gives a negative rest, which is raised to zero below.
  const milliseconds left =
      span - std::chrono::duration_cast<milliseconds>(BenchClock::now() - opened);
  keepPlaying(std::max(left, milliseconds{0}));
  figure.frames = player->presentedFrames();
  release(player);
  return figure;
}

}  // namespace zelvo::bench
