#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "bench/catalog_data.h"
#include "bench/channel_bench_data.h"
#include "bench/frame_bench.h"
#include "bench/raw_reads.h"
#include "core/async/observable.h"
#include "data/providers/core_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "features/player/channels/channel_panel_model.h"
#include "features/player/channels/channel_panel_rows.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

// The player's channel panel opened on all 200,000 live channels of the active account (400
// categories of 500, logos from a loopback server) against a plain ListView of the same channels'
// names as text rows, both reading the channel list from the database file when they open (the
// plain list with hand-written SQL through the index of the list's order, on SQLite's C API), in
// the same place of the same window, under Xvfb; the plans of both statements follow the figures:
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb
//     build/<dir>/bench/player_screen_bench --benchmark_filter=ChannelPanel
//
// Measured: the time from opening to the first frame on screen whose list holds rows, each list
// opened in turn after one opening of each that warms the database's file; beside it, the time
// until the list's model holds the channels, which parts reading from drawing.

namespace zelvo::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kOpenings = 10;
constexpr qsizetype kPlayingIndex = 1'000;
const QString kAccount = u"account"_s;

// The benchmark's catalogue with every logo on the loopback server instead of a provider's host.
std::vector<ChannelSource> loopbackChannels(const LogoServer& logos) {
  std::vector<ChannelSource> channels = makeChannels();
  for (std::size_t index = 0; index < channels.size(); ++index) {
    if (channels[index].logo) {
      channels[index].logo = logos.address(index);
    }
  }
  return channels;
}

// Where the panel stands in the player, at the end edge; the plain list stands in the same place.
const QByteArray kPanelPlace = R"(anchors.top: parent.top
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: 12
    width: 300)";

const QByteArray kPage = R"(import QtQuick
import Zelvo
Rectangle {
  id: page
  property bool panelOpen: false
  property bool plainOpen: false
  property string playingId
  color: "#08080B"
  Loader {
    )" + kPanelPlace + R"(
    active: page.panelOpen
    sourceComponent: ChannelPanel { objectName: "channelPanel"; channelId: page.playingId }
  }
  )" + plainChannelList(kPanelPlace, kChannelPanelRowHeight) +
                         R"(
}
)";

// One opening: milliseconds from opening until the list's model held the channels and until the
// first frame with rows.
struct Opening {
  double listed = 0;
  double drawn = 0;
};

// The page over a database of the benchmark's catalogue, the account active.
class PanelWorld {
 public:
  PanelWorld()
      : page_(kPage, {1280, 800},
              [this](QQmlEngine& engine, Providers& providers) { prepare(engine, providers); }) {}

  Opening openPanel() {
    return openToRows(
        u"channelPanelList"_s,
        [this](const std::function<void()>& listed) {
          page_.root().setProperty("panelOpen", true);
          auto* panel = page_.root()
                            .findChild<QQuickItem*>(u"channelPanel"_s)
                            ->property("model")
                            .value<ChannelPanelModel*>();
          const auto holdsChannels = [panel, listed] {
            if (panel->count() > 0) {
              listed();
            }
          };
          QObject::connect(panel, &ChannelPanelModel::countChanged, panel, holdsChannels);
          holdsChannels();
        },
        [this] { page_.root().setProperty("panelOpen", false); });
  }

  // The plain list reads the channel list when it opens.
  Opening openPlainList() {
    return openToRows(
        u"plainList"_s,
        [this](const std::function<void()>& listed) {
          plain_.open(databaseFile(), kAccount);
          listed();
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

 private:
  QString databaseFile() const { return folder_.filePath(u"zelvo.sqlite"_s); }

  void prepare(QQmlEngine& engine, Providers& providers) {
    providers.override(platformFoldersProvider,
                       std::make_shared<PlatformFolders>(PlatformFolders{
                           .applicationSupport = folder_.path(), .temporary = folder_.path()}));
    providers.override(preferencesProvider, testing::waitFor(openPreferences(folder_.path())));
    providers.override(activeAccountIdProvider,
                       std::make_shared<Observable<std::optional<QString>>>(kAccount));
    const std::vector<ChannelSource> channels = loopbackChannels(logos_);
    const QList<ChannelsCompanion> channelRows = channelCompanions(kAccount, channels);
    testing::waitFor(providers.get(databaseProvider).write([&](db::Writer& writer) {
      writeCatalog(writer, kAccount, channelRows);
    }));
    engine.rootContext()->setContextProperty(u"plainChannels"_s, &plain_.model());
    playingId_ = channels[kPlayingIndex].id;
  }

  // `open` opens the list and calls the function it is given once its model holds the channels.
  Opening openToRows(const QString& listName,
                     const std::function<void(const std::function<void()>&)>& open,
                     const std::function<void()>& close) {
    page_.root().setProperty("playingId", playingId_);
    std::optional<Clock::time_point> listed;
    const Clock::time_point start = Clock::now();
    const Clock::time_point shown = page_.presentedOnce(
        [&] {
          open([&listed] {
            if (!listed) {
              listed = Clock::now();
            }
          });
        },
        [&] { return showsRows(page_.root().findChild<QQuickItem*>(listName)); });
    close();
    page_.awaitFrame();
    page_.awaitFrame();
    if (!listed) {
      throw std::runtime_error("the list never held the channels");
    }
    const auto since = [start](Clock::time_point moment) {
      return std::chrono::duration<double, std::milli>(moment - start).count();
    };
    return {.listed = since(*listed), .drawn = since(shown)};
  }

  StatementRecording recording_;
  QTemporaryDir folder_;
  LogoServer logos_{LogoShape::disc};
  PlainChannelNames plain_;
  QString playingId_;
  BenchPage page_;
};

void BM_ChannelPanelAgainstPlainList(benchmark::State& state) {
  ensureGuiApplication();
  PanelWorld world;
  world.openPanel();
  world.openPlainList();
  std::vector<double> panel;
  std::vector<double> plain;
  std::vector<double> panelListed;
  std::vector<double> plainListed;
  const auto record = [](const Opening& opening, std::vector<double>& drawn,
                         std::vector<double>& listed) {
    drawn.push_back(opening.drawn);
    listed.push_back(opening.listed);
  };
  for (auto _ : state) {
    alternate(
        kOpenings, [&] { record(world.openPanel(), panel, panelListed); },
        [&] { record(world.openPlainList(), plain, plainListed); });
    state.SetIterationTime(median(panel) / 1000);
  }
  state.counters["panel_median_ms"] = median(panel);
  state.counters["plain_median_ms"] = median(plain);
  state.counters["panel_vs_plain"] = median(panel) / median(plain);
  state.counters["panel_max_ms"] = percentile(panel, 1);
  state.counters["plain_max_ms"] = percentile(plain, 1);
  state.counters["panel_listed_median_ms"] = median(panelListed);
  state.counters["plain_listed_median_ms"] = median(plainListed);
  world.reportStatements(state);
}
BENCHMARK(BM_ChannelPanelAgainstPlainList)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
