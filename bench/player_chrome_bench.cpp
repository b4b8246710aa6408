#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/frame_bench.h"
#include "bench/player_bench_server.h"
#include "core/providers/providers.h"
#include "features/common/video/video_view.h"
#include "features/player/engine/engine_providers.h"
#include "features/player/engine/mpv_engine.h"
#include "support/media/media_clips.h"

// The player's on-demand chrome fading in and out over a 1080p clip playing in the video view,
// against the bare video view, in one window and one run, under Xvfb:
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb
//     build/<dir>/bench/player_screen_bench --benchmark_filter=Chrome
//
// The window draws a frame at every tick of a 60 Hz display, as a screen's refresh asks for one; a
// frame that is not on screen by the next tick waits for the one after, as a missed refresh does.
// The chrome is shown and hidden once untimed; then twenty 240 ms fades in and twenty out, back
// to back four at a time, each four followed by the bare view for as long (the chrome hidden, so
// that nothing is drawn over the video), so that a busy spell of a shared machine falls on both
// alike.
// Reported: the median time from a tick to its frame on screen, and the frames that came later
// than 1.5 times the median interval between frames (the fades' frames and the bare view's each
// against their own median).

namespace zelvo::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kFades = 20;
constexpr auto kFade = 240ms;
constexpr auto kTick = std::chrono::nanoseconds(1'000'000'000 / 60);
constexpr auto kWarmUp = 1s;
constexpr auto kStartLimit = 20s;
// The fades drawn back to back before each turn of the bare view.
constexpr int kFadesPerTurn = 4;
// How long the fades last in all, and the bare view as well.
constexpr auto kPhase = 2 * kFades * kFade;
constexpr double kLateFactor = 1.5;
const QSize kWindowSize{1280, 720};

double milliseconds(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// The frames of one phase: how long each took from its tick to the screen, and the time between
// consecutive frames on screen.
struct PacedFrames {
  std::vector<double> frameMs;
  std::vector<double> intervalMs;

  int late() const {
    const double limit = kLateFactor * median(intervalMs);
    int count = 0;
    for (const double interval : intervalMs) {
      count += interval > limit ? 1 : 0;
    }
    return count;
  }
};

// Draws a page's frames on the ticks of a 60 Hz display.
class FramePacer {
 public:
  explicit FramePacer(BenchPage& page) : page_(page), next_(Clock::now()) {}

  // Draws a frame at each tick for `span`, adding them to `frames`.
  void drawFor(Clock::duration span, PacedFrames& frames) {
    const Clock::time_point end = Clock::now() + span;
    while (next_ < end) {
      std::this_thread::sleep_until(next_);
      const Clock::time_point start = Clock::now();
      page_.awaitFrame();
      const Clock::time_point shown = Clock::now();
      frames.frameMs.push_back(milliseconds(shown - start));
      if (lastShown_ != Clock::time_point{}) {
        frames.intervalMs.push_back(milliseconds(shown - lastShown_));
      }
      lastShown_ = shown;
      while (next_ <= shown) {
        next_ += kTick;
      }
    }
  }

 private:
  BenchPage& page_;
  Clock::time_point next_;
  Clock::time_point lastShown_{};  // none before the first frame
};

QByteArray chromePage() {
  QFile file(QStringLiteral(ZELVO_CHROME_BENCH_QML));
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("the chrome page could not be read");
  }
  return file.readAll();
}

// The clips of player_bench, made once into the media folder.
void makeClips() {
  const int status = QProcess::execute(
      QStringLiteral("bash"),
      {QStringLiteral(ZELVO_PLAYER_CLIPS_SCRIPT), testing::mediaClipPath(QStringLiteral("bench"))});
  if (status != 0) {
    throw std::runtime_error("the clips could not be made");
  }
}

// The application's engine over libmpv, decoding on the graphics card allowed (its default).
std::unique_ptr<MpvEngine> makeEngine(Providers& providers) {
  std::unique_ptr<PlayerEngine> engine = providers.get(playerEngineFactoryProvider)(true);
  auto* mpvEngine = dynamic_cast<MpvEngine*>(engine.get());
  if (mpvEngine == nullptr || mpvEngine->handle() == nullptr) {
    throw std::runtime_error("the factory made no engine over libmpv");
  }
  engine.release();
  return std::unique_ptr<MpvEngine>(mpvEngine);
}

// The page playing the movie clip, with the engine's position and lengths passed on to the
// chrome's scrub bar.
class PlayingPage {
 public:
  explicit PlayingPage(const QUrl& clip)
      : engine_(makeEngine(engineProviders_)),
        page_(std::make_unique<BenchPage>(chromePage(), kWindowSize)) {
    page_->window().setColor(Qt::black);
    auto* view = qobject_cast<VideoView*>(&page_->item(u"video"));
    if (view == nullptr) {
      throw std::runtime_error("the page holds no video view");
    }
    view->setEngine(engine_.get());
    QQuickItem& root = page_->root();
    engine_->position().watch(&root, [&root](std::chrono::milliseconds position) {
      root.setProperty("position", double(position.count()));
    });
    engine_->state().watch(&root, [&root](const EngineState& state) {
      root.setProperty("duration", double(state.duration.count()));
      root.setProperty("buffered", double(state.buffer.count()));
      root.setProperty("playing", state.playing);
    });
    engine_->open(clip.toString(), {}, false);
  }
  PlayingPage(const PlayingPage&) = delete;
  PlayingPage& operator=(const PlayingPage&) = delete;
  ~PlayingPage() {
    // The view and its render context go before the engine.
    page_.reset();
  }

  BenchPage& page() { return *page_; }
  std::chrono::milliseconds position() const { return engine_->position().value(); }
  bool playing() const { return engine_->state().value().playing; }

 private:
  Providers engineProviders_;
  std::unique_ptr<MpvEngine> engine_;
  std::unique_ptr<BenchPage> page_;
};

void BM_ChromeFadesAgainstBareVideo(benchmark::State& state) {
  ensureGuiApplication();
  makeClips();
  const BenchServer server;
  PacedFrames chrome;
  PacedFrames bare;
  for (auto _ : state) {
    PlayingPage playing(server.clips().vod);
    BenchPage& page = playing.page();
    QQuickItem& root = page.root();
    PacedFrames warmUp;
    FramePacer starting(page);
    const Clock::time_point openedAt = Clock::now();
    while (!playing.playing() || playing.position() <= 0ms) {
      if (Clock::now() - openedAt > kStartLimit) {
        throw std::runtime_error("the clip does not play");
      }
      starting.drawFor(kTick, warmUp);
    }
    starting.drawFor(kWarmUp, warmUp);

    // The chrome is drawn once, shown, before the fades are timed: the player opens with its
    // controls shown, so their first frame (glyphs, icons and shadows made and uploaded) is never
    // part of a fade.
    root.setProperty("chromeLoaded", true);
    root.setProperty("shown", true);
    starting.drawFor(kFade + kWarmUp, warmUp);
    root.setProperty("shown", false);
    starting.drawFor(kFade + kWarmUp, warmUp);
    const std::chrono::milliseconds started = playing.position();
    FramePacer pacer(page);
    for (int fade = 0; fade < 2 * kFades; ++fade) {
      root.setProperty("shown", fade % 2 == 0);
      pacer.drawFor(kFade, chrome);
      if (fade % kFadesPerTurn == kFadesPerTurn - 1) {
        pacer.drawFor(kFadesPerTurn * kFade, bare);
      }
    }

    // The clip played on through both phases.
    if (!playing.playing() || playing.position() - started < 2 * kPhase * 9 / 10) {
      throw std::runtime_error("the clip stopped during the measurement");
    }
    state.SetIterationTime(median(chrome.frameMs) / 1000);
  }
  state.counters["chrome_median_frame_ms"] = median(chrome.frameMs);
  state.counters["bare_median_frame_ms"] = median(bare.frameMs);
  state.counters["median_frame_vs_bare"] = median(chrome.frameMs) / median(bare.frameMs);
  state.counters["chrome_p95_frame_ms"] = percentile(chrome.frameMs, 0.95);
  state.counters["bare_p95_frame_ms"] = percentile(bare.frameMs, 0.95);
  state.counters["chrome_median_interval_ms"] = median(chrome.intervalMs);
  state.counters["bare_median_interval_ms"] = median(bare.intervalMs);
  state.counters["chrome_late_frames"] = chrome.late();
  state.counters["bare_late_frames"] = bare.late();
  state.counters["chrome_frames"] = double(chrome.frameMs.size());
  state.counters["bare_frames"] = double(bare.frameMs.size());
}
BENCHMARK(BM_ChromeFadesAgainstBareVideo)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
