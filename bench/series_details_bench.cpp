#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QQmlContext>
#include <QQuickItem>
#include <QStringList>
#include <QStringListModel>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/frame_bench.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "features/common/series_details_source.h"
#include "features/series_details/series_details_view_model.h"
#include "support/container_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

// A series' page on a series of 30 seasons and 1,500 episodes, under Xvfb with two processors:
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb
//     taskset -c 2,3 build/<dir>/bench/series_details_bench
//
// - Opening: from opening the page to the first frame on screen that draws episode rows, against
//   a plain ListView of the same rows' texts (number and title, state, running time, plot) in the
//   episodes' place. The details come from memory, as the details source keeps them; the page
//   reads the series' row and its progress from the database. The information beside the
//   episodes and the season chips above them follow a frame later: the whole page is timed to the
//   frame that draws its Play button and chips too.
// - Switching seasons: from choosing the next season to the first frame that draws its rows,
//   against the plain list taking that season's texts.

namespace zelvo::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSeasons = 30;
constexpr int kEpisodesPerSeason = 50;
constexpr int kOpenings = 10;
constexpr int kSwitches = 10;
const QString kAccount = u"account"_s;
const QString kSeries = u"series"_s;

double millisecondsSince(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

const QByteArray kPage = R"(import QtQuick
import Zelvo
Rectangle {
  id: page
  property bool seriesOpen: false
  property bool plainOpen: false
  color: "#08080B"
  Loader {
    anchors.fill: parent
    active: page.seriesOpen
    sourceComponent: SeriesDetailsScreen { objectName: "seriesScreen"; seriesId: "series" }
  }
  Loader {
    x: 600; y: 140; width: 640; height: parent.height - 140
    active: page.plainOpen
    sourceComponent: ListView {
      objectName: "plainList"
      clip: true
      model: plainEpisodes
      spacing: 18
      delegate: Text {
        required property string display
        objectName: "plainRow_" + display.substring(0, display.indexOf("\n"))
        width: ListView.view.width
        height: 104
        text: display
        color: "#F5F2EC"
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
      }
    }
  }
}
)";

SeriesDetails bigSeries() {
  SeriesDetails details{.series = {.id = kSeries, .name = u"The Long Voyage"_s}};
  for (int season = 1; season <= kSeasons; ++season) {
    details.seasons.append(SeasonInfo{season});
    for (int number = 1; number <= kEpisodesPerSeason; ++number) {
      details.episodes.append(CatalogEpisode{
          .id = QString(u"s%1e%2"_s.arg(season).arg(number)),
          .seriesId = kSeries,
          .season = season,
          .episode = number,
          .title = QString(u"Chapter %1 of the season"_s.arg(number)),
          .durationSecs = 2700,
          .plot = u"The crew sails on through the northern sea as the weather turns."_s,
      });
    }
  }
  return details;
}

// The texts each row of a season shows, one string a row.
QStringList seasonTexts(const SeriesDetails& details, int season) {
  QStringList texts;
  for (const CatalogEpisode& episode : details.episodes) {
    if (episode.season == season) {
      texts.append(u"S%4 E%1\n%1. %2\n45 min\n%3"_s.arg(episode.episode)
                       .arg(episode.title.toString(), episode.plot.toString())
                       .arg(season));
    }
  }
  return texts;
}

// The item named `name` among the visual descendants of `item` (a repeater's rows are not among
// its QObject children).
const QQuickItem* visualItem(const QQuickItem* item, const QString& name) {
  if (item->objectName() == name) {
    return item;
  }
  for (const QQuickItem* child : item->childItems()) {
    if (const QQuickItem* found = visualItem(child, name)) {
      return found;
    }
  }
  return nullptr;
}

class SeriesWorld {
 public:
  SeriesWorld()
      : details_(bigSeries()),
        page_(kPage, {1280, 800},
              [this](QQmlEngine& engine, Providers& providers) { prepare(engine, providers); }) {}

  struct Opening {
    double episodes;
    double wholePage;
  };

  Opening openSeries() {
    const Clock::time_point start = Clock::now();
    const std::vector<Clock::time_point> shown =
        page_.presentedInStages([this] { page_.root().setProperty("seriesOpen", true); },
                                {[this] { return drawsRowsOf(1); },
                                 [this] { return drawsWholePage(); }});
    page_.root().setProperty("seriesOpen", false);
    page_.awaitFrame();
    page_.awaitFrame();
    return {millisecondsSince(start, shown[0]), millisecondsSince(start, shown[1])};
  }

  double openPlainList() {
    const Clock::time_point start = Clock::now();
    const Clock::time_point shown = page_.presentedOnce(
        [this] {
          plain_.setStringList(seasonTexts(details_, 1));
          page_.root().setProperty("plainOpen", true);
        },
        [this] { return drawsPlainRowsOf(1); });
    page_.root().setProperty("plainOpen", false);
    plain_.setStringList({});
    page_.awaitFrame();
    page_.awaitFrame();
    return millisecondsSince(start, shown);
  }

  // Opens the page and the plain list for the switches.
  void openBoth() {
    page_.root().setProperty("seriesOpen", true);
    if (!testing::waitUntil([this] { return drawsRowsOf(1); })) {
      throw std::runtime_error("the page never drew its episodes");
    }
    plain_.setStringList(seasonTexts(details_, 1));
    page_.root().setProperty("plainOpen", true);
    page_.awaitFrame();
  }

  double switchSeason(int season) {
    const Clock::time_point start = Clock::now();
    const Clock::time_point shown =
        page_.presentedOnce([this, season] { model().chooseSeason(season); },
                            [this, season] { return drawsRowsOf(season); });
    return millisecondsSince(start, shown);
  }

  double switchPlainList(int season) {
    const Clock::time_point start = Clock::now();
    const Clock::time_point shown =
        page_.presentedOnce([this, season] { plain_.setStringList(seasonTexts(details_, season)); },
                            [this, season] { return drawsPlainRowsOf(season); });
    return millisecondsSince(start, shown);
  }

 private:
  void prepare(QQmlEngine& engine, Providers& providers) {
    providers.override(platformFoldersProvider,
                       std::make_shared<PlatformFolders>(PlatformFolders{
                           .applicationSupport = folder_.path(), .temporary = folder_.path()}));
    providers.override(preferencesProvider, testing::waitFor(openPreferences(folder_.path())));
    providers.override(
        seriesDetailsSourceProvider,
        std::make_shared<SeriesDetailsSource>(
            providers.share(activeAccountIdProvider),
            [this](const QString&, const QString&) -> QCoro::Task<std::optional<SeriesDetails>> {
              // A copy: QCoro would move a member returned as it stands out of the world.
              std::optional<SeriesDetails> answer = details_;
              co_return answer;
            },
            SeriesDetailsSource::Options{}));
    testing::addPlaylistAccount(providers, kAccount, u"Bench"_s);
    testing::writeRows(providers, [](db::Writer& writer) {
      writer.insert<db::SeriesTable>({.accountId = kAccount,
                                      .id = kSeries,
                                      .name = u"The Long Voyage"_s,
                                      .rating = 8.0,
                                      .year = 2020,
                                      .genre = u"Drama"_s,
                                      .sortIndex = 0});
    });
    testing::activateAccount(providers, kAccount);
    engine.rootContext()->setContextProperty(u"plainEpisodes"_s, &plain_);
  }

  SeriesDetailsViewModel& model() const {
    return *page_.item(u"seriesScreen").property("model").value<SeriesDetailsViewModel*>();
  }

  // Whether the page draws the first row of `season`.
  bool drawsPlainRowsOf(int season) const { return drawsItem(u"plainRow_S%1 E1"_s.arg(season)); }

  bool drawsRowsOf(int season) const {
    return drawsItem(u"episodeRow_s%1e1"_s.arg(season));
  }

  bool drawsWholePage() const {
    return drawsItem(u"seriesPlay"_s) && drawsItem(u"seasonChip_1"_s);
  }

  bool drawsItem(const QString& name) const {
    const QQuickItem* item = visualItem(&page_.root(), name);
    return item != nullptr && item->isVisible() && item->height() > 0;
  }

  QTemporaryDir folder_;
  SeriesDetails details_;
  QStringListModel plain_;
  BenchPage page_;
};

void BM_SeriesDetails(benchmark::State& state) {
  ensureGuiApplication();
  SeriesWorld world;
  world.openSeries();
  world.openPlainList();
  std::vector<double> open;
  std::vector<double> openWhole;
  std::vector<double> plainOpen;
  std::vector<double> switching;
  std::vector<double> plainSwitching;
  for (auto _ : state) {
    alternate(
        kOpenings,
        [&] {
          const SeriesWorld::Opening opening = world.openSeries();
          open.push_back(opening.episodes);
          openWhole.push_back(opening.wholePage);
        },
        [&] { plainOpen.push_back(world.openPlainList()); });
    world.openBoth();
    for (int step = 0; step < kSwitches; ++step) {
      const int season = 2 + step % (kSeasons - 1);
      switching.push_back(world.switchSeason(season));
      plainSwitching.push_back(world.switchPlainList(season));
    }
    state.SetIterationTime(median(open) / 1000);
  }
  state.counters["open_median_ms"] = median(open);
  state.counters["plain_open_median_ms"] = median(plainOpen);
  state.counters["open_vs_plain"] = median(open) / median(plainOpen);
  state.counters["whole_page_median_ms"] = median(openWhole);
  state.counters["whole_page_vs_plain"] = median(openWhole) / median(plainOpen);
  state.counters["switch_median_ms"] = median(switching);
  state.counters["plain_switch_median_ms"] = median(plainSwitching);
  state.counters["switch_vs_plain"] = median(switching) / median(plainSwitching);
}
BENCHMARK(BM_SeriesDetails)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
