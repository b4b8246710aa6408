#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQuickItem>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "bench/catalog_data.h"
#include "bench/frame_bench.h"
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
//   the first frame on screen that shows its hits, against the same search's raw queries (the
//   catalogue's search, then now and next of its first ten channels) awaited on the UI thread;
//   ten queries, each run both ways in alternating order.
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

  // Milliseconds of the same search's queries, awaited on this thread.
  double rawQueries(const QString& query) {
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

  QTemporaryDir folder_;
  BenchPage page_;
  QQuickItem* screen_ = nullptr;
  QQuickItem* field_ = nullptr;
};

void BM_Search(benchmark::State& state) {
  ensureGuiApplication();
  SearchWorld world;
  // One of each first, so that neither meets a cold file.
  world.search(kQueries.last());
  world.rawQueries(kQueries.last());
  std::vector<double> shown;
  std::vector<double> raw;
  StallProbe::Stalls typing;
  for (auto _ : state) {
    // Each query both ways, in alternating order.
    for (qsizetype i = 0; i < kQueries.size(); ++i) {
      if (i % 2 == 0) {
        shown.push_back(world.search(kQueries[i]));
        raw.push_back(world.rawQueries(kQueries[i]));
      } else {
        raw.push_back(world.rawQueries(kQueries[i]));
        shown.push_back(world.search(kQueries[i]));
      }
    }
    typing = world.typeTenCharacters();
    state.SetIterationTime(median(shown) / 1000);
  }
  state.counters["search_median_ms"] = median(shown);
  state.counters["raw_median_ms"] = median(raw);
  state.counters["search_vs_raw"] = median(shown) / median(raw);
  state.counters["typing_longest_stall_ms"] = typing.longest;
  state.counters["typing_busy_in_longest_ms"] = typing.busyInLongest;
  state.counters["typing_most_work_in_a_gap_ms"] = typing.longestBusy;
}
BENCHMARK(BM_Search)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
