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
#include "core/session/session_providers.h"
#include "core/settings/settings_providers.h"
#include "core/settings/stored_settings.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/repository_providers.h"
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
// opened in turn after one opening of each that warms the database's file.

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
    sourceComponent: ChannelPanel { channelId: page.playingId }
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

// The page over a database of the benchmark's catalogue, the account active.
class PanelWorld {
 public:
  PanelWorld()
      : page_(kPage, {1280, 800},
              [this](QQmlEngine& engine, Providers& providers) { prepare(engine, providers); }) {}

  // Milliseconds from opening the channel panel to the first frame with rows in its list.
  double openPanel() {
    return openToRows(
        u"channelPanelList"_s, [this] { page_.root().setProperty("panelOpen", true); },
        [this] { page_.root().setProperty("panelOpen", false); });
  }

  // Milliseconds from opening the plain list, which reads the channel list then, to the first
  // frame with rows in it.
  double openPlainList() {
    std::unique_ptr<db::WatchedQuery<QList<Channel>>> read;
    return openToRows(
        u"plainList"_s,
        [this, &read] {
          read = page_.providers().get(catalogRepositoryProvider).watchChannels(kAccount);
          QObject::connect(read.get(), &ObservableBase::changed, &names_, [this, &read] {
            if (!read->value()) {
              return;
            }
            QStringList names;
            names.reserve(read->value()->size());
            for (const Channel& channel : *read->value()) {
              names.append(channel.name);
            }
            names_.setStringList(names);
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

  double openToRows(const QString& listName, const std::function<void()>& open,
                    const std::function<void()>& close) {
    page_.root().setProperty("playingId", playingId_);
    bool rowsSynchronised = false;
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
    open();
    const bool drawn = testing::waitUntil([&] { return shown.has_value(); });
    QObject::disconnect(sync);
    QObject::disconnect(swap);
    close();
    page_.awaitFrame();
    page_.awaitFrame();
    if (!drawn) {
      throw std::runtime_error("no rows were drawn");
    }
    return std::chrono::duration<double, std::milli>(*shown - start).count();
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
  for (auto _ : state) {
    for (int opening = 0; opening < kOpenings; ++opening) {
      if (opening % 2 == 0) {
        panel.push_back(world.openPanel());
        plain.push_back(world.openPlainList());
      } else {
        plain.push_back(world.openPlainList());
        panel.push_back(world.openPanel());
      }
    }
    state.SetIterationTime(median(panel) / 1000);
  }
  state.counters["panel_median_ms"] = median(panel);
  state.counters["plain_median_ms"] = median(plain);
  state.counters["panel_vs_plain"] = median(panel) / median(plain);
  state.counters["panel_max_ms"] = percentile(panel, 1);
  state.counters["plain_max_ms"] = percentile(plain, 1);
}
BENCHMARK(BM_ChannelPanelAgainstPlainList)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
