#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStringList>
#include <QStringListModel>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "bench/catalogue_data.h"
#include "bench/channel_bench_data.h"
#include "bench/frame_bench.h"
#include "core/async/observable.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "features/player/channels/channel_panel_model.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

// The player's channel panel opened on all 200,000 live channels of the active account (400
// categories of 500, logos from a loopback server) against a plain ListView of the same channels'
// names as text rows, both reading the channel list from the database when they open, in the same
// place of the same window, under Xvfb:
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

// The panel where the player shows it, at the end edge, and the plain list in the same place.
const QByteArray kPage = R"(import QtQuick
import Zelvo
Rectangle {
  id: page
  property bool panelOpen: false
  property bool plainOpen: false
  property string playingId
  color: "#08080B"
  Loader {
    anchors.top: parent.top
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: 12
    width: 300
    active: page.panelOpen
    sourceComponent: ChannelPanel { objectName: "channelPanel"; channelId: page.playingId }
  }
  Loader {
    anchors.top: parent.top
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: 12
    width: 300
    active: page.plainOpen
    sourceComponent: ListView {
      objectName: "plainList"
      clip: true
      reuseItems: true
      model: plainChannels
      delegate: Text {
        required property string display
        width: ListView.view.width
        height: 60
        leftPadding: 10
        verticalAlignment: Text.AlignVCenter
        text: display
        color: "#F5F1EB"
        elide: Text.ElideRight
        textFormat: Text.PlainText
      }
    }
  }
}
)";

// Whether `list` (a ListView, or none) holds rows that a frame would draw.
bool showsRows(const QQuickItem* list) {
  if (list == nullptr || list->property("count").toInt() == 0) {
    return false;
  }
  const auto* content = list->property("contentItem").value<QQuickItem*>();
  if (content == nullptr) {
    return false;
  }
  for (const QQuickItem* child : content->childItems()) {
    if (child->isVisible() && child->height() > 0) {
      return true;
    }
  }
  return false;
}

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
    std::unique_ptr<db::WatchedQuery<QList<Channel>>> read;
    return openToRows(
        u"plainList"_s,
        [this, &read](const std::function<void()>& listed) {
          read = page_.providers().get(catalogRepositoryProvider).watchChannels(kAccount);
          QObject::connect(read.get(), &ObservableBase::changed, &names_, [this, &read, listed] {
            if (!read->value()) {
              return;
            }
            QStringList names;
            names.reserve(read->value()->size());
            for (const Channel& channel : *read->value()) {
              names.append(channel.name);
            }
            names_.setStringList(names);
            listed();
          });
          page_.root().setProperty("plainOpen", true);
        },
        [this, &read] {
          page_.root().setProperty("plainOpen", false);
          read.reset();
          names_.setStringList({});
        });
  }

 private:
  void prepare(QQmlEngine& engine, Providers& providers) {
    providers.override(platformFoldersProvider,
                       std::make_shared<PlatformFolders>(PlatformFolders{
                           .applicationSupport = folder_.path(), .temporary = folder_.path()}));
    providers.override(preferencesProvider, testing::waitFor(openPreferences(folder_.path())));
    providers.override(activeAccountIdProvider,
                       std::make_shared<Observable<std::optional<QString>>>(kAccount));
    const std::vector<ChannelSource> channels = loopbackChannels(logos_);
    const QList<ChannelsCompanion> channelRows = channelCompanions(kAccount, channels);
    const QList<CategoriesCompanion> categoryRows = categoryCompanions(kAccount);
    testing::waitFor(providers.get(databaseProvider).write([&](db::Writer& writer) {
      writer.insert<db::AccountsTable>({.id = kAccount,
                                        .name = kAccount,
                                        .kind = AccountKind::xtream,
                                        .createdAt = QDateTime::fromSecsSinceEpoch(0)});
      writer.insertAll<db::CategoriesTable>(categoryRows);
      writer.insertAll<db::ChannelsTable>(channelRows);
    }));
    engine.rootContext()->setContextProperty(u"plainChannels"_s, &names_);
    playingId_ = channels[kPlayingIndex].id;
  }

  // `open` opens the list and calls the function it is given once its model holds the channels.
  Opening openToRows(const QString& listName,
                     const std::function<void(const std::function<void()>&)>& open,
                     const std::function<void()>& close) {
    page_.root().setProperty("playingId", playingId_);
    bool rowsSynchronised = false;
    std::optional<Clock::time_point> listed;
    std::optional<Clock::time_point> shown;
    QQuickWindow& window = page_.window();
    // The basic render loop synchronises and swaps on this thread.
    const QMetaObject::Connection sync = QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window,
        [&] { rowsSynchronised = showsRows(page_.root().findChild<QQuickItem*>(listName)); });
    const QMetaObject::Connection swap =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
          if (rowsSynchronised && !shown) {
            shown = Clock::now();
          }
        });
    const Clock::time_point start = Clock::now();
    open([&listed] {
      if (!listed) {
        listed = Clock::now();
      }
    });
    const bool drawn = testing::waitUntil([&] { return shown.has_value(); });
    QObject::disconnect(sync);
    QObject::disconnect(swap);
    close();
    page_.awaitFrame();
    page_.awaitFrame();
    if (!drawn || !listed) {
      throw std::runtime_error("no rows were drawn");
    }
    const auto since = [start](Clock::time_point moment) {
      return std::chrono::duration<double, std::milli>(moment - start).count();
    };
    return {.listed = since(*listed), .drawn = since(*shown)};
  }

  QTemporaryDir folder_;
  LogoServer logos_{LogoShape::disc};
  QStringListModel names_;
  QString playingId_;
  BenchPage page_;
};

void BM_ChannelPanelAgainstPlainList(benchmark::State& state) {
  ensureGuiApplication();
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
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
    for (int opening = 0; opening < kOpenings; ++opening) {
      if (opening % 2 == 0) {
        record(world.openPanel(), panel, panelListed);
        record(world.openPlainList(), plain, plainListed);
      } else {
        record(world.openPlainList(), plain, plainListed);
        record(world.openPanel(), panel, panelListed);
      }
    }
    state.SetIterationTime(median(panel) / 1000);
  }
  state.counters["panel_median_ms"] = median(panel);
  state.counters["plain_median_ms"] = median(plain);
  state.counters["panel_vs_plain"] = median(panel) / median(plain);
  state.counters["panel_max_ms"] = percentile(panel, 1);
  state.counters["plain_max_ms"] = percentile(plain, 1);
  state.counters["panel_listed_median_ms"] = median(panelListed);
  state.counters["plain_listed_median_ms"] = median(plainListed);
}
BENCHMARK(BM_ChannelPanelAgainstPlainList)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
