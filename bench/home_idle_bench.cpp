#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "bench/catalog_data.h"
#include "bench/frame_bench.h"
#include "bench/home_account.h"
#include "core/providers/providers.h"
#include "features/common/hero/hero_items.h"
#include "features/home/home_view_model.h"
#include "support/wait_for.h"

// The home at rest over a synced account of 200,000 channels, 100,000 movies and 20,000 series,
// the hero's picture drifting, under Xvfb with two processors:
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb
//     taskset -c 4,5 build/<dir>/bench/home_idle_bench
//
// The processor time of the whole process (the UI thread, which draws with the basic render
// loop, the database's threads, Mesa's) over 30 s, as a share of one processor, the frames drawn
// a second, and the processor time a frame (a page that cannot draw every frame draws fewer, so
// its share of a processor alone understates what a frame costs): first the floor, a plain Qt
// Quick window of the same size whose one box, the tablet hero's, drifts as the hero's picture
// does; then the home, with motion and again with motion reduced (the hero then stands still).
// The resident memory of each at the end of its run: the floor's is that of a fresh process, as
// it runs first; the account is written before the home's container opens it, and the heap left
// by the writing handed back, so that the home meets its file as a program started over a synced
// account does.

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace bench;
using Clock = std::chrono::steady_clock;

constexpr auto kSettle = std::chrono::seconds(3);
constexpr auto kMeasured = std::chrono::seconds(30);

// The tablet hero's box in a 1280 × 800 window, and its picture's drift (PanZoomImage).
const QByteArray kPlainHero = R"(
import QtQuick

Rectangle {
    color: "#0B0B10"

    Item {
        id: hero

        property real progress: 0

        x: 56
        y: 80
        width: 870
        height: 360
        clip: true

        Rectangle {
            anchors.fill: parent
            color: "#17171E"
            transform: [
                Scale {
                    origin.x: hero.width / 2
                    origin.y: hero.height / 2
                    xScale: 1.04 + 0.04 * hero.progress
                    yScale: 1.04 + 0.04 * hero.progress
                },
                Translate {
                    x: -0.015 * hero.progress * 400
                    y: -0.01 * hero.progress * 600
                }
            ]
        }

        SequentialAnimation {
            running: true
            loops: Animation.Infinite

            NumberAnimation {
                target: hero
                property: "progress"
                to: 1
                duration: 9000
                easing.type: Easing.Bezier
                easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
            }

            NumberAnimation {
                target: hero
                property: "progress"
                to: 0
                duration: 9000
                easing.type: Easing.Bezier
                easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
            }
        }
    }
}
)";

const QByteArray kHome = R"(
import QtQuick
import Zelvo

Item {
    id: page

    property bool reduced: false

    Binding {
        target: ZvTheme
        property: "reduceMotion"
        value: page.reduced
    }

    HomeScreen {
        anchors.fill: parent
    }
}
)";

// The processor time this process has used, in ms.
double processMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return double(time.tv_sec) * 1000 + double(time.tv_nsec) / 1e6;
}

// Turns the event loop for `span`.
void turnFor(std::chrono::milliseconds span) {
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(span);
  while (deadline.isActive()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

struct Rest {
  // Of one processor, in per cent.
  double processor = 0;
  double framesPerSecond = 0;

  // In ms.
  [[nodiscard]] double processorPerFrame() const { return processor * 10 / framesPerSecond; }
};

// Lets the window settle, then measures its next 30 s.
Rest atRest(QQuickWindow& window) {
  turnFor(kSettle);
  int frames = 0;
  QObject counting;
  QObject::connect(&window, &QQuickWindow::frameSwapped, &counting, [&] { ++frames; });
  const double busyBefore = processMilliseconds();
  const Clock::time_point start = Clock::now();
  turnFor(kMeasured);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return {.processor = (processMilliseconds() - busyBefore) / (seconds * 10),
          .framesPerSecond = frames / seconds};
}

void BM_HomeAtRestAgainstAPlainDriftingHero(benchmark::State& state) {
  ensureGuiApplication();
  QTemporaryDir folder;
  for (auto _ : state) {
    Rest floor;
    double floorResident = 0;
    {
      BenchPage plain(kPlainHero);
      floor = atRest(plain.window());
      floorResident = residentMegabytes();
    }
    {
      Providers writing;
      useHomeFolder(writing, folder.path());
      writeHomeAccount(writing);
    }
    malloc_trim(0);
    BenchPage home(kHome, {1280, 800},
                   [&](QQmlEngine&, Providers& providers) { useHomeFolder(providers, folder.path()); });
    const HomeViewModel& model =
        *home.item(u"homeScreen").property("model").value<HomeViewModel*>();
    if (!testing::waitUntil([&] { return model.heroItems().size() == kHeroItemCount; })) {
      throw std::runtime_error("the hero never filled");
    }
    const Rest moving = atRest(home.window());
    const double homeResident = residentMegabytes();
    home.root().setProperty("reduced", true);
    const Rest still = atRest(home.window());
    state.SetIterationTime(kMeasured.count());

    if (const QQuickItem* hero = shownItem(&home.root(), u"hero")) {
      state.counters["hero_width"] = hero->width();
    }
    state.counters["floor_processor_pct"] = floor.processor;
    state.counters["floor_fps"] = floor.framesPerSecond;
    state.counters["home_processor_pct"] = moving.processor;
    state.counters["home_fps"] = moving.framesPerSecond;
    state.counters["vs_floor"] = moving.processor / floor.processor;
    state.counters["floor_ms_per_frame"] = floor.processorPerFrame();
    state.counters["home_ms_per_frame"] = moving.processorPerFrame();
    state.counters["per_frame_vs_floor"] = moving.processorPerFrame() / floor.processorPerFrame();
    state.counters["reduced_motion_processor_pct"] = still.processor;
    state.counters["reduced_motion_fps"] = still.framesPerSecond;
    state.counters["floor_resident_mb"] = floorResident;
    state.counters["home_resident_mb"] = homeResident;
    state.counters["resident_vs_floor"] = homeResident / floorResident;
  }
}
BENCHMARK(BM_HomeAtRestAgainstAPlainDriftingHero)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace zelvo
