#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <vector>

#include "bench/catalog_data.h"
#include "bench/channel_bench_data.h"
#include "bench/frame_bench.h"
#include "bench/raw_reads.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "features/live/live_screen_view_model.h"
#include "features/player/fake_player_engine.h"
#include "support/container_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

// The live TV screen on all 200,000 live channels of the active account (400 categories of 500,
// logos from a loopback server), under Xvfb with two processors:
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb
//     taskset -c 0,1 build/<dir>/bench/live_screen_bench
//
// - Opening: from opening the screen on "All channels" to the first frame on screen whose list
//   holds rows, against a plain ListView of the same channels' names as text rows in the list's
//   place; both read the channel list from the database file when they open (the plain list with
//   hand-written SQL through the index of the list's order, on SQLite's C API), and each opens in
//   turn after one opening of each that warms the database's file. Beside it, the time until the
//   list holds every channel (the plain list's first frame holds them all). The plans of both
//   statements are printed after the figures.
// - A filter keystroke: from the key ("b") reaching the filter field to the first frame that shows
//   the filtered list, against a bare scan of the same names for the letter in any case.

namespace zelvo::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kOpenings = 10;
constexpr int kKeystrokes = 10;
const QString kAccount = u"account"_s;

double millisecondsSince(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// An opening's milliseconds to the first frame with rows and to the first with every channel.
struct Opening {
  double rows = 0;
  double whole = 0;
};

// The screen fills the window; the plain list stands where the screen shows its list, its rows
// as far apart as the screen's.
const QByteArray kPage =
    R"(import QtQuick
import Zelvo
Rectangle {
  id: page
  property bool liveOpen: false
  property bool plainOpen: false
  color: "#08080B"
  Loader {
    anchors.fill: parent
    active: page.liveOpen
    sourceComponent: LiveScreen { objectName: "liveScreen" }
  }
  )" +
    plainChannelList("x: 224; y: 78; width: 380; height: parent.height - 78",
                     LiveScreenViewModel::kRowHeight + LiveScreenViewModel::kRowSpacing) +
    R"(
}
)";

// The page over a database of the benchmark's catalogue, the account active, previews on fake
// engines (the catalogue's addresses lead nowhere).
class LiveWorld {
 public:
  LiveWorld()
      : page_(kPage, {1280, 800},
              [this](QQmlEngine& engine, Providers& providers) { prepare(engine, providers); }) {}

  // Milliseconds from opening the screen to the first frame with rows, and until its list holds
  // every channel.
  Opening openLive() {
    return openToRows(
        u"channelList"_s, [this] { page_.root().setProperty("liveOpen", true); },
        [this] { page_.root().setProperty("liveOpen", false); });
  }

  // The plain list reads the channel list when it opens.
  Opening openPlainList() {
    return openToRows(
        u"plainList"_s,
        [this] {
          plain_.open(databaseFile(), kAccount);
          page_.root().setProperty("plainOpen", true);
        },
        [this] {
          page_.root().setProperty("plainOpen", false);
          plain_.close();
        });
  }

  void reportStatements(benchmark::State& state) const {
    reportChannelListStatements(state, databaseFile(), kAccount);
  }

  // Opens the screen for the keystrokes, with its names ready (after one keystroke and back).
  void openForTyping() {
    page_.root().setProperty("liveOpen", true);
    live_ = page_.root().findChild<QQuickItem*>(u"liveScreen"_s);
    if (!testing::waitUntil([this] { return model().count() == channelCount_; })) {
      throw std::runtime_error("the screen never listed the channels");
    }
    page_.awaitFrame();
    page_.root().findChild<QQuickItem*>(u"searchInput"_s)->forceActiveFocus();
    filterKeystroke();
  }

  // Milliseconds from the key to the first frame of the filtered list.
  double filterKeystroke() {
    const Clock::time_point start = Clock::now();
    const Clock::time_point shown = page_.presentedOnce(
        [this] { typeKey(Qt::Key_B, u"b"_s); },
        [this] { return model().count() < channelCount_ && showsRows(list()); });
    page_.presentedOnce([this] { typeKey(Qt::Key_Backspace, {}); },
                        [this] { return model().count() == channelCount_ && showsRows(list()); });
    page_.awaitFrame();
    return millisecondsSince(start, shown);
  }

  // Milliseconds of a bare scan of the names for "b" in any case.
  double scanNames() const {
    const Clock::time_point start = Clock::now();
    qsizetype found = 0;
    for (const QString& name : names_) {
      if (name.contains(u"b"_s, Qt::CaseInsensitive)) {
        ++found;
      }
    }
    const double spent = millisecondsSince(start, Clock::now());
    benchmark::DoNotOptimize(found);
    return spent;
  }

 private:
  void prepare(QQmlEngine& engine, Providers& providers) {
    providers.override(platformFoldersProvider,
                       std::make_shared<PlatformFolders>(PlatformFolders{
                           .applicationSupport = folder_.path(), .temporary = folder_.path()}));
    providers.override(preferencesProvider, testing::waitFor(openPreferences(folder_.path())));
    testing::FakeEngines::install(providers);
    std::vector<ChannelSource> channels = makeChannels();
    for (std::size_t index = 0; index < channels.size(); ++index) {
      if (channels[index].logo) {
        channels[index].logo = logos_.address(index);
      }
      names_.append(channels[index].name);
    }
    channelCount_ = int(channels.size());
    const QList<ChannelsCompanion> channelRows = channelCompanions(kAccount, channels);
    testing::writeRows(providers,
                       [&](db::Writer& writer) { writeCatalog(writer, kAccount, channelRows); });
    testing::activateAccount(providers, kAccount);
    engine.rootContext()->setContextProperty(u"plainChannels"_s, &plain_.model());
  }

  QString databaseFile() const { return folder_.filePath(u"zelvo.sqlite"_s); }

  LiveScreenViewModel& model() { return *live_->property("model").value<LiveScreenViewModel*>(); }
  QQuickItem* list() const { return page_.root().findChild<QQuickItem*>(u"channelList"_s); }

  void typeKey(Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&page_.window(), &press);
    QCoreApplication::sendEvent(&page_.window(), &release);
  }

  // `open` opens the list; milliseconds until the first frame with rows, and until the list holds
  // every channel (rows added below the view need no frame).
  Opening openToRows(const QString& listName, const std::function<void()>& open,
                     const std::function<void()>& close) {
    const auto list = [&] { return page_.root().findChild<QQuickItem*>(listName); };
    const Clock::time_point start = Clock::now();
    const Clock::time_point shown = page_.presentedOnce(open, [&] { return showsRows(list()); });
    if (!testing::waitUntil([&] { return list()->property("count") == channelCount_; })) {
      throw std::runtime_error("the list never held every channel");
    }
    const Clock::time_point whole = std::max(shown, Clock::now());
    close();
    page_.awaitFrame();
    page_.awaitFrame();
    return {.rows = millisecondsSince(start, shown), .whole = millisecondsSince(start, whole)};
  }

  StatementRecording recording_;
  QTemporaryDir folder_;
  LogoServer logos_{LogoShape::roundedRect};
  PlainChannelNames plain_;
  QStringList names_;
  int channelCount_ = 0;
  BenchPage page_;
  QQuickItem* live_ = nullptr;
};

void BM_LiveScreen(benchmark::State& state) {
  ensureGuiApplication();
  LiveWorld world;
  world.openLive();
  world.openPlainList();
  std::vector<double> live;
  std::vector<double> plain;
  std::vector<double> liveWhole;
  std::vector<double> plainWhole;
  std::vector<double> keystroke;
  std::vector<double> scan;
  for (auto _ : state) {
    alternate(
        kOpenings,
        [&] {
          const Opening opening = world.openLive();
          live.push_back(opening.rows);
          liveWhole.push_back(opening.whole);
        },
        [&] {
          const Opening opening = world.openPlainList();
          plain.push_back(opening.rows);
          plainWhole.push_back(opening.whole);
        });
    world.openForTyping();
    for (int stroke = 0; stroke < kKeystrokes; ++stroke) {
      scan.push_back(world.scanNames());
      keystroke.push_back(world.filterKeystroke());
    }
    state.SetIterationTime(median(live) / 1000);
  }
  state.counters["open_median_ms"] = median(live);
  state.counters["plain_median_ms"] = median(plain);
  state.counters["open_vs_plain"] = median(live) / median(plain);
  state.counters["whole_median_ms"] = median(liveWhole);
  state.counters["plain_whole_median_ms"] = median(plainWhole);
  state.counters["whole_vs_plain"] = median(liveWhole) / median(plainWhole);
  state.counters["keystroke_median_ms"] = median(keystroke);
  state.counters["scan_median_ms"] = median(scan);
  state.counters["keystroke_vs_scan"] = median(keystroke) / median(scan);
  world.reportStatements(state);
}
BENCHMARK(BM_LiveScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
