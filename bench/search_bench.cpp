#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQuickItem>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/catalog_data.h"
#include "bench/frame_bench.h"
#include "bench/raw_reads.h"
#include "bench/raw_sqlite.h"
#include "bench/stall_probe.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/epg_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "features/search/search_view_model.h"
#include "support/container_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

// Search over an account of 200,000 channels, 100,000 movies and 20,000 series, under Xvfb with
// two processors:
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb
//     taskset -c 0,1 build/<dir>/bench/search_bench
//
// - A search: from the end of the pause after a query (the query set, less the 220 ms pause) to
//   the first frame on screen that shows its hits; beside it the repository's reading of the same
//   search (the catalogue's search, then now and next of its first ten channels) awaited on the UI
//   thread. Both against the floor: the same rows read from the database file with hand-written
//   SQL on SQLite's C API, each list of hits by the faster of two plans for that query (through
//   the index of the list's order, stopping at the last hit wanted, or a scan of the table whose
//   few hits are then sorted), then the guide's now and next through its key. Ten queries, each
//   run every way in alternating order; the plans of the program's statements and of the floor's
//   follow the figures.
// - Typing: ten characters typed into the field 250 ms apart (so that every pause ends in a
//   search whose hits are drawn while the typing goes on), then the last search's hits on screen:
//   the longest the UI thread went without turning its event loop (a 1 ms timer of the
//   benchmark's own), and the most it worked within one such gap.

namespace zelvo::bench {
namespace {

using Clock = std::chrono::steady_clock;

const QString kAccount = u"account"_s;
const QStringList kQueries{u"1"_s,   u"2"_s, u"s 3"_s, u"4"_s,   u"m 5"_s,
                           u"rai"_s, u"6"_s, u"7"_s,   u"one"_s, u"es 8"_s};
const QString kTyped = u"series 123"_s;
constexpr int kKeyGapMs = 250;

double millisecondsSince(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// One list of hits as the floor reads it: the program's statements hold `walk` (a walk along the
// list's order) and `scan` (the whole table); the floor reads the same rows in `order` through
// `orderIndex`, or by a scan of the table.
struct HitList {
  const char* table;
  const char* orderIndex;
  const char* order;
  const char* walk;
  const char* scan;
};

const std::array<HitList, 3> kHitLists{{
    {"channels", "channels_in_order", "sort_index", R"(AS w CROSS JOIN "channels")",
     R"("channels" NOT INDEXED)"},
    {"movies", "movies_by_rating", "rating DESC", R"(AS w CROSS JOIN "movies")",
     R"("movies" NOT INDEXED)"},
    {"series", "series_by_rating", "rating DESC", R"(AS w CROSS JOIN "series")",
     R"("series" NOT INDEXED)"},
}};

enum class FloorPlan { orderIndex, tableScan };

std::string hitSql(const HitList& list, FloorPlan plan) {
  return std::string("SELECT * FROM ") + list.table + ' ' +
         (plan == FloorPlan::orderIndex ? std::string("INDEXED BY ") + list.orderIndex
                                        : std::string("NOT INDEXED")) +
         R"( WHERE account_id = ?1 AND name LIKE ?2 ESCAPE '\' ORDER BY )" + list.order +
         " LIMIT ?3";
}

// The floor of a search on its own read-only connection, its statements prepared once.
class SearchFloor {
 public:
  explicit SearchFloor(const QString& databaseFile) : database_(databaseFile) {
    for (const HitList& list : kHitLists) {
      for (const FloorPlan plan : {FloorPlan::orderIndex, FloorPlan::tableScan}) {
        statements_.push_back(std::make_unique<RawStatement>(database_, hitSql(list, plan)));
      }
    }
  }

  // Milliseconds of reading the hits of `query` by `plan` and the now and next of the first ten
  // channels among them; `hits` counts the rows of each list.
  double read(const QString& query, FloorPlan plan, std::array<int, 3>& hits) {
    const Clock::time_point start = Clock::now();
    QString pattern = query.trimmed();
    pattern.replace(u"\\"_s, u"\\\\"_s).replace(u"%"_s, u"\\%"_s).replace(u"_"_s, u"\\_"_s);
    pattern = u"%"_s + pattern + u"%"_s;
    QStringList guideIds;
    for (std::size_t list = 0; list < kHitLists.size(); ++list) {
      RawStatement& hitQuery = *statements_[2 * list + (plan == FloorPlan::tableScan ? 1 : 0)];
      hitQuery.bind(1, kAccount).bind(2, pattern).bind(3, SearchViewModel::kHitLimit);
      hits[list] = 0;
      while (hitQuery.step()) {
        hitQuery.touchColumns();
        ++hits[list];
        if (list == 0 && guideIds.size() < 10) {
          const int epg = hitQuery.columnIndex("epg_id");
          guideIds.append(hitQuery.isNull(epg)
                              ? u"stream:"_s + hitQuery.text(hitQuery.columnIndex("id"))
                              : hitQuery.text(epg));
        }
      }
      hitQuery.reset();
    }
    if (!guideIds.isEmpty()) {
      benchmark::DoNotOptimize(
          nowNextRaw(database_, kAccount, guideIds, QDateTime::currentSecsSinceEpoch()));
    }
    return millisecondsSince(start, Clock::now());
  }

  void printPlans() const {
    for (const HitList& list : kHitLists) {
      const std::string what = std::string("Search of ") + list.table;
      bench::printPlans(database_, what, list.walk, hitSql(list, FloorPlan::orderIndex));
      bench::printPlans(database_, what, list.scan, hitSql(list, FloorPlan::tableScan));
    }
  }

 private:
  RawDatabase database_;
  std::vector<std::unique_ptr<RawStatement>> statements_;
};

const QByteArray kPage = R"(import QtQuick
import Zelvo
Rectangle {
  color: "#08080B"
  SearchScreen { objectName: "searchScreen"; anchors.fill: parent }
}
)";

class SearchWorld {
 public:
  SearchWorld()
      : page_(kPage, {1280, 800},
              [this](QQmlEngine&, Providers& providers) { prepare(providers); }) {
    screen_ = &page_.item(u"searchScreen");
    field_ = &page_.item(u"searchInput");
  }

  // Milliseconds from the end of the pause after `query` to the frame that shows its hits.
  double search(const QString& query) {
    clear();
    const Clock::time_point start = Clock::now();
    const Clock::time_point shown =
        page_.presentedOnce([&] { model().setQuery(query); },
                            [&] { return model().body() != SearchViewModel::Waiting; });
    return millisecondsSince(start, shown) - double(SearchViewModel::kDebounce.count());
  }

  // Milliseconds of the floor of `query` by each of its two plans; throws when the floor's lists
  // of hits hold other numbers of rows than the program's.
  std::pair<double, double> floor(const QString& query) {
    if (!floor_) {
      floor_ = std::make_unique<SearchFloor>(folder_.filePath(u"zelvo.sqlite"_s));
    }
    std::array<int, 3> byIndex{};
    std::array<int, 3> byScan{};
    const double indexMs = floor_->read(query, FloorPlan::orderIndex, byIndex);
    const double scanMs = floor_->read(query, FloorPlan::tableScan, byScan);
    if (byIndex != byScan || byIndex != hitCounts(query)) {
      throw std::logic_error("the floor found other hits than the program");
    }
    return {indexMs, scanMs};
  }

  void printPlans() const { floor_->printPlans(); }

  // Milliseconds of the same search's queries through the repository, awaited on this thread.
  double repository(const QString& query) {
    CatalogRepository& catalog = page_.providers().get(catalogRepositoryProvider);
    EpgRepository& guide = page_.providers().get(epgRepositoryProvider);
    const Clock::time_point start = Clock::now();
    const SearchResults results =
        testing::waitFor(catalog.search(kAccount, query, SearchViewModel::kHitLimit));
    QStringList guideIds;
    for (qsizetype i = 0; i < std::min<qsizetype>(10, results.channels.size()); ++i) {
      guideIds.append(EpgRepository::guideIdOf(results.channels[i]));
    }
    if (!guideIds.isEmpty()) {
      benchmark::DoNotOptimize(testing::waitFor(guide.nowNext(kAccount, guideIds)));
    }
    return millisecondsSince(start, Clock::now());
  }

  // Types kTyped into the field, a key every kKeyGapMs, and waits for its hits on screen.
  StallProbe::Stalls typeTenCharacters() {
    clear();
    field_->forceActiveFocus();
    StallProbe probe;
    probe.start();
    for (const QChar character : kTyped) {
      sendKey(character);
      QElapsedTimer gap;
      gap.start();
      while (gap.elapsed() < kKeyGapMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      }
    }
    page_.presentedOnce(
        [] {},
        [&] { return model().searched() == kTyped && model().body() != SearchViewModel::Waiting; });
    return probe.stop();
  }

 private:
  // How many channels, films and series the program finds for `query`.
  std::array<int, 3> hitCounts(const QString& query) {
    const SearchResults results =
        testing::waitFor(page_.providers()
                             .get(catalogRepositoryProvider)
                             .search(kAccount, query, SearchViewModel::kHitLimit));
    return {int(results.channels.size()), int(results.movies.size()), int(results.series.size())};
  }

  void prepare(Providers& providers) {
    providers.override(platformFoldersProvider,
                       std::make_shared<PlatformFolders>(PlatformFolders{
                           .applicationSupport = folder_.path(), .temporary = folder_.path()}));
    providers.override(preferencesProvider, testing::waitFor(openPreferences(folder_.path())));
    const QList<ChannelsCompanion> channels = channelCompanions(kAccount, makeChannels());
    const QList<MoviesCompanion> movies = movieCompanions(kAccount);
    const QList<SeriesTableCompanion> series = seriesCompanions(kAccount);
    testing::writeRows(providers, [&](db::Writer& writer) {
      writeCatalog(writer, kAccount, channels);
      writer.insertAll<db::MoviesTable>(movies);
      writer.insertAll<db::SeriesTable>(series);
    });
    testing::activateAccount(providers, kAccount);
  }

  SearchViewModel& model() { return *screen_->property("model").value<SearchViewModel*>(); }

  // Back to the landing, with the field empty, once the pause has ended and the hits are gone,
  // so that the next query shows nothing until its own search ends.
  void clear() {
    page_.presentedOnce(
        [this] {
          field_->setProperty("text", QString());
          model().setQuery(QString());
        },
        [this] { return model().body() == SearchViewModel::Landing; });
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < SearchViewModel::kDebounce.count() + 50) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
  }

  void sendKey(QChar character) {
    const QString text(character);
    const auto key = character == u' ' ? Qt::Key_Space : Qt::Key(character.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&page_.window(), &press);
    QCoreApplication::sendEvent(&page_.window(), &release);
  }

  StatementRecording recording_;
  QTemporaryDir folder_;
  BenchPage page_;
  std::unique_ptr<SearchFloor> floor_;
  QQuickItem* screen_ = nullptr;
  QQuickItem* field_ = nullptr;
};

void BM_Search(benchmark::State& state) {
  ensureGuiApplication();
  SearchWorld world;
  // One of each first, so that none meets a cold file.
  world.search(kQueries.last());
  world.repository(kQueries.last());
  world.floor(kQueries.last());
  std::vector<double> shown;
  std::vector<double> repository;
  std::vector<double> floor;
  std::vector<double> floorByIndex;
  std::vector<double> floorByScan;
  StallProbe::Stalls typing;
  for (auto _ : state) {
    // Each query every way, in turns that start with another one each time.
    for (qsizetype i = 0; i < kQueries.size(); ++i) {
      for (qsizetype way = 0; way < 3; ++way) {
        switch ((i + way) % 3) {
          case 0:
            shown.push_back(world.search(kQueries[i]));
            break;
          case 1:
            repository.push_back(world.repository(kQueries[i]));
            break;
          default: {
            const auto [byIndex, byScan] = world.floor(kQueries[i]);
            floorByIndex.push_back(byIndex);
            floorByScan.push_back(byScan);
            floor.push_back(std::min(byIndex, byScan));
            break;
          }
        }
      }
    }
    typing = world.typeTenCharacters();
    state.SetIterationTime(median(shown) / 1000);
  }
  state.counters["search_median_ms"] = median(shown);
  state.counters["repository_median_ms"] = median(repository);
  state.counters["floor_median_ms"] = median(floor);
  state.counters["floor_by_index_median_ms"] = median(floorByIndex);
  state.counters["floor_by_scan_median_ms"] = median(floorByScan);
  state.counters["search_vs_floor"] = median(shown) / median(floor);
  state.counters["repository_vs_floor"] = median(repository) / median(floor);
  state.counters["typing_longest_stall_ms"] = typing.longest;
  state.counters["typing_busy_in_longest_ms"] = typing.busyInLongest;
  state.counters["typing_most_work_in_a_gap_ms"] = typing.longestBusy;
  std::printf("query      search ms  repository ms  floor by index ms  floor by scan ms\n");
  for (qsizetype i = 0; i < kQueries.size(); ++i) {
    std::printf("%-10s %9.1f %14.1f %18.1f %17.1f\n", qPrintable(u'"' + kQueries[i] + u'"'),
                shown[std::size_t(i)], repository[std::size_t(i)], floorByIndex[std::size_t(i)],
                floorByScan[std::size_t(i)]);
  }
  world.printPlans();
}
BENCHMARK(BM_Search)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
