#include <benchmark/benchmark.h>
#include <time.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <utility>

#include "bench/catalog_data.h"
#include "bench/frame_bench.h"
#include "bench/server_thread.h"
#include "core/time/clock.h"
#include "core/time/qt_scheduler.h"
#include "data/core/network_thread.h"
#include "data/repositories/connection_tester.h"
#include "data/sources/playlist/playlist_files.h"
#include "features/add_account/connection_test_panel_model.h"
#include "support/http_test_server.h"

using namespace Qt::Literals::StringLiterals;

// A connection test of a 300,000-entry playlist from the loopback server, run in the same
// iteration three ways: with the tester alone (no view), with a window that draws a spinning
// square and nothing else (what presenting frames costs whatever is drawn), and with the
// connection-test panel (model and view in that window) showing every state of the test.
//
// panel_share_pct compares the panel with the tester alone; panel_over_frames_pct compares it with
// the window that presents frames at the same pace, which leaves the panel's own work: its model's
// updates, the bindings, layout and drawing they cause. The model paces figures on a real
// scheduler, as the add-account screen has it do. model_updates_pct is the time inside the model's
// show() calls (a state that only moves figures may wait there for the end of the model's
// interval, whose timer then shows it; that work counts in ui_cpu_panel_ms). ui_cpu_* are the UI
// thread's processor time of each way, process_cpu_* the whole process's.
//
// BM_PanelFrameCost sets the test aside and draws frames one after another: the spinning square,
// then the panel showing a running download (its spinners and bar). The difference per frame is
// what drawing the panel adds to every frame the window presents while the test runs. The page
// waits for each frame by turning the event loop, so the *_cpu_ms figures hold that wait as well;
// the wall figures are the cleaner ones.
//
// The server runs on a thread of its own, as a real server runs elsewhere: on the UI thread every
// frame would hold up its writing. The tester reads on a network thread of its own, as the
// program's tester does, so the frames hold up only the snapshots' arrival on the UI thread.

namespace zelvo::bench {
namespace {

constexpr int kEntries = 300'000;

// The processor time of `clock` (the calling thread's or the whole process's), in milliseconds.
double cpuMs(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// The loopback server with the playlist (with its length, so the panel shows its bar) and a
// guide.
class PlaylistServer {
 public:
  PlaylistServer() {
    server_.route(u"/guide.xml"_s,
                  testing::Response{.body = "<?xml version=\"1.0\"?><tv></tv>", .ranges = true});
    server_.route(
        u"/list.m3u"_s,
        testing::Response{.body = syntheticPlaylist(
                              kEntries, server_.url(u"/guide.xml"_s).toString().toStdString())});
  }

  QString address() const { return server_.url(u"/list.m3u"_s).toString(); }

 private:
  testing::HttpTestServer server_;
};

// The panel as the add-account screen floats it, over a page of the form's size; with
// `framesOnly` set the panel is hidden and a spinning square keeps the window drawing instead.
const QByteArray kPanelPage = R"(
import QtQuick
import Zelvo

Item {
    property bool framesOnly: false

    Rectangle {
        id: square

        x: 40
        y: 40
        width: 40
        height: 40
        color: "orange"
        visible: parent.framesOnly

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: square.visible
        }
    }

    ConnectionTestPanel {
        objectName: "panel"
        x: 16
        y: 200
        width: 520
        height: implicitHeight
        visible: !parent.framesOnly
        panelModel: benchPanelModel
    }
}
)";

struct TestRunTimes {
  double wallMs = 0;
  double uiCpuMs = 0;
  double processCpuMs = 0;  // with the server, the parser and the software renderer's threads
  double panelMs = 0;       // inside the model's updates
  int states = 0;
  int frames = 0;
  bool passed = false;
};

// Runs one test to its end; with a model, shows each of its states as it arrives.
TestRunTimes runTest(const ConnectionTester& tester, const QString& address,
                     ConnectionTestPanelModel* model, const int& frames) {
  TestRunTimes times;
  QEventLoop loop;
  QObject context;
  const int framesBefore = frames;
  const double uiCpuBefore = cpuMs(CLOCK_THREAD_CPUTIME_ID);
  const double processCpuBefore = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
  QElapsedTimer wall;
  wall.start();
  tester.testPlaylist(PlaylistCredentials(address))
      .listen(&context, {.onEvent =
                             [&](const ConnectionTest& test) {
                               ++times.states;
                               times.passed = test.done && !test.failure;
                               if (model != nullptr) {
                                 QElapsedTimer update;
                                 update.start();
                                 model->show(test);
                                 times.panelMs += double(update.nsecsElapsed()) / 1e6;
                               }
                             },
                         .onDone = [&loop] { loop.quit(); }});
  loop.exec();
  times.wallMs = double(wall.nsecsElapsed()) / 1e6;
  times.uiCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - uiCpuBefore;
  times.processCpuMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processCpuBefore;
  times.frames = frames - framesBefore;
  return times;
}

void BM_ConnectionTestWithPanel(benchmark::State& state) {
  ensureGuiApplication();
  const ServerThread<PlaylistServer> server;
  const QString address =
      server.read([](const PlaylistServer& playlists) { return playlists.address(); });
  QTemporaryDir folder;
  const ConnectionTester tester(std::make_shared<NetworkThread>(),
                                std::make_shared<PlaylistFiles>(folder.path()),
                                std::make_shared<SystemClock>());
  ConnectionTestPanelModel model;
  model.paceOn(std::make_shared<QtScheduler>());
  BenchPage page(kPanelPage, {700, 1000}, [&model](QQmlEngine& engine, Providers&) {
    engine.rootContext()->setContextProperty(u"benchPanelModel"_s, &model);
  });
  int frames = 0;
  QObject::connect(&page.window(), &QQuickWindow::frameSwapped, &page.window(),
                   [&frames] { ++frames; });
  const auto showFramesOnly = [&page](bool framesOnly) {
    page.root().setProperty("framesOnly", framesOnly);
    page.awaitFrame();
  };
  showFramesOnly(true);
  runTest(tester, address, nullptr, frames);  // warms the connection pool and allocator

  TestRunTimes alone;
  TestRunTimes drawing;
  TestRunTimes shown;
  for (auto _ : state) {
    state.PauseTiming();
    showFramesOnly(false);
    model.clear();
    page.window().hide();
    state.ResumeTiming();
    const TestRunTimes without = runTest(tester, address, nullptr, frames);

    state.PauseTiming();
    page.window().show();
    showFramesOnly(true);
    state.ResumeTiming();
    const TestRunTimes framesOnly = runTest(tester, address, nullptr, frames);

    state.PauseTiming();
    showFramesOnly(false);
    state.ResumeTiming();
    const TestRunTimes with = runTest(tester, address, &model, frames);

    if (!without.passed || !framesOnly.passed || !with.passed) {
      state.SkipWithError("the test did not pass");
      return;
    }
    for (auto [sum, run] : {std::pair{&alone, &without}, std::pair{&drawing, &framesOnly},
                            std::pair{&shown, &with}}) {
      sum->wallMs += run->wallMs;
      sum->uiCpuMs += run->uiCpuMs;
      sum->processCpuMs += run->processCpuMs;
      sum->panelMs += run->panelMs;
      sum->states += run->states;
      sum->frames += run->frames;
    }
  }
  const double runs = double(state.iterations());
  state.counters["alone_ms"] = alone.wallMs / runs;
  state.counters["frames_only_ms"] = drawing.wallMs / runs;
  state.counters["with_panel_ms"] = shown.wallMs / runs;
  state.counters["panel_share_pct"] = 100 * (shown.wallMs - alone.wallMs) / shown.wallMs;
  state.counters["panel_over_frames_pct"] = 100 * (shown.wallMs - drawing.wallMs) / shown.wallMs;
  state.counters["model_updates_pct"] = 100 * shown.panelMs / shown.wallMs;
  state.counters["ui_cpu_alone_ms"] = alone.uiCpuMs / runs;
  state.counters["ui_cpu_frames_only_ms"] = drawing.uiCpuMs / runs;
  state.counters["ui_cpu_panel_ms"] = shown.uiCpuMs / runs;
  state.counters["process_cpu_alone_ms"] = alone.processCpuMs / runs;
  state.counters["process_cpu_frames_only_ms"] = drawing.processCpuMs / runs;
  state.counters["process_cpu_panel_ms"] = shown.processCpuMs / runs;
  state.counters["states"] = shown.states / runs;
  state.counters["frames_only_frames"] = drawing.frames / runs;
  state.counters["panel_frames"] = shown.frames / runs;
}
BENCHMARK(BM_ConnectionTestWithPanel)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// A download under way: the header's loader, the download's spinner, figure and bar.
ConnectionTest runningDownload() {
  using namespace std::chrono_literals;
  return ConnectionTest{
      .steps = {
          TestStep{.id = TestStepId::reach, .state = TestStepState::done}.with({.latency = 42ms}),
          TestStep{.id = TestStepId::download, .state = TestStepState::running}.with(
              {.bytes = 14'000'000, .total = 22'000'000}),
          TestStep{.id = TestStepId::read, .state = TestStepState::waiting},
          TestStep{.id = TestStepId::guide, .state = TestStepState::waiting}}};
}

struct FrameCost {
  double wallMs = 0;
  double processCpuMs = 0;
};

// Presents `count` frames of the page as it stands.
FrameCost drawFrames(BenchPage& page, int count) {
  const double processCpuBefore = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
  QElapsedTimer wall;
  wall.start();
  for (int frame = 0; frame < count; ++frame) {
    page.awaitFrame();
  }
  return FrameCost{.wallMs = double(wall.nsecsElapsed()) / 1e6,
                   .processCpuMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processCpuBefore};
}

void BM_PanelFrameCost(benchmark::State& state) {
  constexpr int kFrames = 200;
  ensureGuiApplication();
  ConnectionTestPanelModel model;
  model.show(runningDownload());
  BenchPage page(kPanelPage, {700, 1000}, [&model](QQmlEngine& engine, Providers&) {
    engine.rootContext()->setContextProperty(u"benchPanelModel"_s, &model);
  });
  FrameCost square;
  FrameCost panel;
  for (auto _ : state) {
    for (auto [framesOnly, sum] : {std::pair{true, &square}, std::pair{false, &panel}}) {
      page.root().setProperty("framesOnly", framesOnly);
      drawFrames(page, 10);  // lets the scene settle before timing
      const FrameCost cost = drawFrames(page, kFrames);
      sum->wallMs += cost.wallMs;
      sum->processCpuMs += cost.processCpuMs;
    }
  }
  const double frames = double(state.iterations()) * kFrames;
  state.counters["square_frame_ms"] = square.wallMs / frames;
  state.counters["panel_frame_ms"] = panel.wallMs / frames;
  state.counters["panel_draw_ms"] = (panel.wallMs - square.wallMs) / frames;
  state.counters["square_frame_cpu_ms"] = square.processCpuMs / frames;
  state.counters["panel_frame_cpu_ms"] = panel.processCpuMs / frames;
  state.counters["panel_draw_cpu_ms"] = (panel.processCpuMs - square.processCpuMs) / frames;
}
BENCHMARK(BM_PanelFrameCost)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace zelvo::bench
