#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <random>
#include <string>

#include "bench/catalogue_data.h"
#include "bench/frame_bench.h"
#include "core/time/clock.h"
#include "data/core/http_client.h"
#include "data/repositories/connection_tester.h"
#include "data/sources/playlist/playlist_files.h"
#include "features/add_account/connection_test_panel_model.h"
#include "support/http_test_server.h"

using namespace Qt::Literals::StringLiterals;

// A connection test of a 300,000-entry playlist from the loopback server, run once with the
// connection-test panel (model and view in a window) showing every state of the test and once
// with the tester alone, in the same run. The panel's share of the wall time is the difference
// of the two; the time spent inside the model's updates is counted on its own as well.

namespace zelvo::bench {
namespace {

constexpr int kEntries = 300'000;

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

// The panel as the add-account screen floats it, over a page of the form's size.
const QByteArray kPanelPage = R"(
import QtQuick
import Zelvo

Item {
    ConnectionTestPanel {
        objectName: "panel"
        x: 16
        y: 200
        width: 520
        height: implicitHeight
        panelModel: benchPanelModel
    }
}
)";

struct TestRunTimes {
  double wallMs = 0;
  double panelMs = 0;  // inside the model's updates
  int states = 0;
  bool passed = false;
};

// Runs one test to its end; with a model, shows each of its states as it arrives.
TestRunTimes runTest(const ConnectionTester& tester, const QString& address,
                     ConnectionTestPanelModel* model) {
  TestRunTimes times;
  QEventLoop loop;
  QObject context;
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
  return times;
}

void BM_ConnectionTestWithPanel(benchmark::State& state) {
  ensureGuiApplication();
  PlaylistServer server;
  QTemporaryDir folder;
  const ConnectionTester tester(std::make_shared<HttpClient>(),
                                std::make_shared<PlaylistFiles>(folder.path()),
                                std::make_shared<SystemClock>());
  ConnectionTestPanelModel model;
  BenchPage page(kPanelPage, {700, 1000}, [&model](QQmlEngine& engine, Providers&) {
    engine.rootContext()->setContextProperty(u"benchPanelModel"_s, &model);
  });
  int frames = 0;
  QObject::connect(&page.window(), &QQuickWindow::frameSwapped, &page.window(),
                   [&frames] { ++frames; });
  page.awaitFrame();
  runTest(tester, server.address(), nullptr);  // warms the connection pool and the allocator

  double alone = 0;
  double shown = 0;
  double inside = 0;
  int states = 0;
  int drawn = 0;
  for (auto _ : state) {
    const TestRunTimes without = runTest(tester, server.address(), nullptr);
    model.clear();
    const int framesBefore = frames;
    const TestRunTimes with = runTest(tester, server.address(), &model);
    drawn += frames - framesBefore;
    if (!without.passed || !with.passed) {
      state.SkipWithError("the test did not pass");
      return;
    }
    alone += without.wallMs;
    shown += with.wallMs;
    inside += with.panelMs;
    states += with.states;
    page.awaitFrame();
  }
  const double runs = double(state.iterations());
  state.counters["alone_ms"] = alone / runs;
  state.counters["with_panel_ms"] = shown / runs;
  state.counters["panel_share_pct"] = 100 * (shown - alone) / shown;
  state.counters["model_updates_pct"] = 100 * inside / shown;
  state.counters["states"] = states / runs;
  state.counters["frames"] = drawn / runs;
}
BENCHMARK(BM_ConnectionTestWithPanel)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
}  // namespace zelvo::bench
