#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "bench/catalog_data.h"
#include "bench/frame_bench.h"
#include "bench/stall_probe.h"
#include "core/async/detached_task.h"
#include "core/providers/providers.h"
#include "data/credentials/account_credentials.h"
#include "data/credentials/credential_store.h"
#include "data/credentials/memory_secret_store.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "features/common/feature_providers.h"
#include "features/common/hero/hero_items.h"
#include "features/common/movie_details_source.h"
#include "features/home/home_view_model.h"
#include "support/container_data.h"
#include "support/wait_for.h"

// The home of an account of 100,000 movies, 20,000 series and 200,000 channels, under Xvfb with
// two processors:
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb
//     taskset -c 0,1 build/<dir>/bench/home_bench
//
// and the sync as the program draws on a desktop, its frames on a thread of their own (the opening
// times frames as the basic render loop presents them, so it runs without this):
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb QSG_RENDER_LOOP=threaded
//     taskset -c 0,1 build/<dir>/bench/home_bench --benchmark_filter=FullSync
//
// - Opening: from opening the home to its first frame on screen with the hero's five films and
//   every rail and the live column filled, against opening the same page while its lists are
//   already computed (held open beforehand, as while the home is shown), so that the page meets
//   each list at once. Each opens in turn, and closes before the other opens.
// - The popular movies after a catalogue write: from a write that changes one rating (the first
//   after a quiet second; during a sync the list runs at most once a second) to the new list on
//   the UI thread, against the same write after a quiet second with no list watching, then the
//   list's SELECT run raw on the reading connection; with the mean of each hop of the floor (the
//   write's thread to the UI thread, the UI thread to the reading one, the SELECT there, back).
// - A full sync of a playlist account writing 100,000 movies while its home is open, and of 10
//   films as its floor: the longest the UI thread went without turning its event loop (a 1 ms
//   timer of the benchmark's own sees it), the time it worked within that gap and the most it
//   worked within any gap, and the most movie details requests under way at once. Qt Quick's
//   render loop is the one QSG_RENDER_LOOP names: with the basic one, Mesa draws every frame on
//   the UI thread; with the threaded one, as the program runs on a desktop, on a thread of its
//   own.

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace bench;
using Clock = std::chrono::steady_clock;

const QString kAccount = u"account"_s;
constexpr int kMovies = kMovieCount;

double millisecondsBetween(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// The lists the home shows, held open.
struct HeldLists {
  explicit HeldLists(Providers& providers)
      : hero(heroItemsProvider.get(providers)),
        continueItems(continueWatchingProvider.get(providers)),
        live(liveNowProvider.get(providers)),
        recent(recentMoviesProvider.get(providers)),
        popularMovies(popularMoviesProvider.get(providers)),
        popularSeries(popularSeriesProvider.get(providers)),
        finished(finishedMoviesProvider.get(providers)),
        favoriteChannels(favoriteChannelsProvider.get(providers)),
        favoriteMovies(favoriteMoviesProvider.get(providers)),
        favoriteIds(favoriteIdsProvider.get(providers, ContentKind::movie)) {
    if (!testing::waitUntil([this] {
          return hero->value() && continueItems->value() && live->value() && recent->value() &&
                 popularMovies->value() && popularSeries->value() && finished->value() &&
                 favoriteChannels->value() && favoriteMovies->value() && favoriteIds->value();
        })) {
      throw std::runtime_error("the home's lists gave no value");
    }
  }

  std::shared_ptr<HeroItems> hero;
  std::shared_ptr<AccountQuery<QList<ContinueItem>>> continueItems;
  std::shared_ptr<LiveNow> live;
  std::shared_ptr<AccountQuery<QList<Movie>>> recent;
  std::shared_ptr<AccountQuery<QList<Movie>>> popularMovies;
  std::shared_ptr<AccountQuery<QList<Show>>> popularSeries;
  std::shared_ptr<AccountQuery<QList<Movie>>> finished;
  std::shared_ptr<AccountQuery<QList<Channel>>> favoriteChannels;
  std::shared_ptr<AccountQuery<QList<Movie>>> favoriteMovies;
  std::shared_ptr<AccountQuery<QSet<QString>>> favoriteIds;
};

class HomeBench {
 public:
  HomeBench()
      : page_(R"(
import QtQuick
import Zelvo

Item {
    property bool open: false

    Loader {
        objectName: "home"
        anchors.fill: parent
        active: parent.open
        sourceComponent: Component {
            HomeScreen {}
        }
    }
}
)",
              {1280, 800}, [this](QQmlEngine&, Providers& providers) { prepare(providers); }) {}

  // Opens the home and returns the milliseconds to its first complete frame; closes it again.
  double open(bool precomputed) {
    std::unique_ptr<HeldLists> held;
    if (precomputed) {
      held = std::make_unique<HeldLists>(page_.providers());
    }
    const Clock::time_point start = Clock::now();
    const Clock::time_point shown = page_.presentedOnce(
        [this] { page_.root().setProperty("open", true); }, [this] { return complete(); });
    page_.root().setProperty("open", false);
    held.reset();
    page_.awaitFrame();
    page_.awaitFrame();
    return millisecondsBetween(start, shown);
  }

  // Changes one film's rating and returns the milliseconds from the stored write to the popular
  // list that shows it.
  double popularAfterWrite() {
    const std::shared_ptr<AccountQuery<QList<Movie>>> popular =
        popularMoviesProvider.get(page_.providers());
    if (!testing::waitUntil([&] { return popular->value().has_value(); })) {
      throw std::runtime_error("no popular list");
    }
    // A sync's writes run the list at most once a second; this is the first write after a quiet
    // second, as a single write meets it.
    awaitQuietSecond();
    const QString movieId = rateNextFilmFirst();
    const Clock::time_point start = Clock::now();
    if (!testing::waitUntil([&] { return popular->value()->first().id == movieId; })) {
      throw std::runtime_error("the popular list did not follow the write");
    }
    return millisecondsBetween(start, Clock::now());
  }

  // The floor: the same write with no list watching, then the list's SELECT (the same text, limit
  // and rows) run raw on the reading connection, which then meets the file as the list's run
  // does: a write makes that connection drop the pages it held. Leaves out the list's turn of the
  // UI thread's event loop after the write and its comparison with the last result.
  double popularRawAfterWrite() {
    awaitQuietSecond();
    rateNextFilmFirst();
    const Clock::time_point start = Clock::now();
    Clock::time_point readStart;
    Clock::time_point readEnd;
    const QList<Movie> rows =
        testing::waitFor(page_.providers().get(databaseProvider).read([&](db::Reader& reader) {
          readStart = Clock::now();
          QList<Movie> movies = reader.select<db::MoviesTable>(
              "WHERE account_id = ? ORDER BY rating DESC NULLS LAST LIMIT ?",
              {kAccount, qint64(kShelfLimit)});
          readEnd = Clock::now();
          return movies;
        }));
    const Clock::time_point end = Clock::now();
    benchmark::DoNotOptimize(rows);
    hops_.toReader += millisecondsBetween(start, readStart);
    hops_.select += millisecondsBetween(readStart, readEnd);
    hops_.toUi += millisecondsBetween(readEnd, end);
    ++hops_.reads;
    return millisecondsBetween(start, end);
  }

  // The mean of each hop of the floor's reads and of the writes before them, in ms.
  void reportHops(benchmark::State& state) const {
    state.counters["write_to_ui_ms"] = hops_.writeToUi / hops_.writes;
    state.counters["floor_to_reader_ms"] = hops_.toReader / hops_.reads;
    state.counters["floor_select_ms"] = hops_.select / hops_.reads;
    state.counters["floor_to_ui_ms"] = hops_.toUi / hops_.reads;
  }

  // Runs a full sync of a second account, a playlist, writing `movies` movies while its home is
  // shown; the stalls of the UI thread.
  StallProbe::Stalls stallsDuringSync(int movies) {
    Providers& providers = page_.providers();
    const QString playlist = u"playlist"_s;
    testing::addPlaylistAccount(providers, playlist);
    testing::waitFor(providers.get(credentialStoreProvider)
                         .save(playlist, AccountCredentials(PlaylistCredentials(
                                             std::nullopt, folder_.filePath(u"none.m3u"_s)))));
    testing::activateAccount(providers, playlist);
    page_.root().setProperty("open", true);
    page_.awaitFrame();

    CatalogSnapshot snapshot;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    snapshot.movies.reserve(movies);
    for (int i = 0; i < movies; ++i) {
      snapshot.movies.append({.id = u"p%1"_s.arg(i),
                              .name = u"Film %1"_s.arg(i),
                              .rating = double(i % 100) / 10,
                              .year = 2000 + i % 25,
                              .addedAt = now.addSecs(-qint64(i) * 60),
                              .streamUrl = u"http://stream.invalid/%1.mkv"_s.arg(i),
                              .sortIndex = i});
    }
    std::optional<Account> account =
        testing::waitFor(providers.get(accountRepositoryProvider).byId(playlist));
    bool done = false;
    runDetached(
        syncThenMark(providers.get(syncControllerProvider), *account, std::move(snapshot), done),
        "benchmark sync");
    StallProbe probe;
    probe.start();
    while (!done) {
      page_.window().update();
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    const StallProbe::Stalls stalls = probe.stop();
    page_.root().setProperty("open", false);
    page_.awaitFrame();
    return stalls;
  }

  int mostDetailsAtOnce() {
    return page_.providers().get(movieDetailsSourceProvider).mostRunning();
  }

 private:
  void prepare(Providers& providers) {
    providers.override(platformFoldersProvider,
                       std::make_shared<PlatformFolders>(PlatformFolders{
                           .applicationSupport = folder_.path(), .temporary = folder_.path()}));
    providers.override(secretStoreProvider,
                       std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
    providers.override(preferencesProvider, testing::waitFor(openPreferences(folder_.path())));
    const QList<ChannelsCompanion> channels = channelCompanions(kAccount, makeChannels());
    const QList<MoviesCompanion> movies = movieCompanions(kAccount);
    const QList<SeriesTableCompanion> series = seriesCompanions(kAccount);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    testing::writeRows(providers, [&](db::Writer& writer) {
      writeCatalog(writer, kAccount, channels);
      writer.insertAll<db::MoviesTable>(movies);
      writer.insertAll<db::SeriesTable>(series);
      for (int i = 0; i < 12; ++i) {
        writer.insert<db::WatchProgressEntriesTable>({.accountId = kAccount,
                                                      .kind = ProgressKind::movie,
                                                      .itemId = u"m%1"_s.arg(i * 1000),
                                                      .positionMs = 600'000,
                                                      .durationMs = 6'000'000,
                                                      .completed = i % 2 == 0,
                                                      .updatedAt = now.addSecs(-i * 60)});
        writer.insert<db::FavoritesTable>(
            {.accountId = kAccount,
             .kind = i % 2 == 0 ? ContentKind::movie : ContentKind::live,
             .itemId = i % 2 == 0 ? u"m%1"_s.arg(i * 333) : channels[i * 999].id.value(),
             .position = i,
             .addedAt = now});
      }
    });
    testing::activateAccount(providers, kAccount);
  }

  // Turns the event loop for a little more than a second.
  static void awaitQuietSecond() {
    const Clock::time_point quiet = Clock::now() + std::chrono::milliseconds(1100);
    while (Clock::now() < quiet) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }

  // Rates a film above every other, so that it heads the popular list; returns its id.
  QString rateNextFilmFirst() {
    ++writes_;
    const QString movieId = u"m%1"_s.arg(writes_ * 7919 % kMovies);
    const double rating = 10.0 + writes_;
    Clock::time_point written;
    testing::waitFor(page_.providers().get(databaseProvider).write([&](db::Writer& writer) {
      writer.update<db::MoviesTable>(
          {.rating = rating}, db::Condition{"account_id = ? AND id = ?", {kAccount, movieId}});
      written = Clock::now();
    }));
    hops_.writeToUi += millisecondsBetween(written, Clock::now());
    ++hops_.writes;
    return movieId;
  }

  static QCoro::Task<> syncThenMark(SyncController& sync, Account account, CatalogSnapshot snapshot,
                                    bool& done) {
    auto syncing = sync.start(std::move(account), std::move(snapshot));
    co_await std::move(syncing);
    done = true;
  }

  bool complete() {
    auto* home = page_.root().findChild<QQuickItem*>(u"homeScreen"_s);
    if (!home) {
      return false;
    }
    const HomeViewModel& model = *home->property("model").value<HomeViewModel*>();
    HomeViewModel& rails = const_cast<HomeViewModel&>(model);
    return model.heroItems().size() == kHeroItemCount && rails.continueRail()->count() > 0 &&
           rails.liveRail()->count() > 0 && rails.recentRail()->count() > 0 &&
           rails.popularMoviesRail()->count() > 0 && rails.popularSeriesRail()->count() > 0 &&
           rails.recommendedRail()->count() > 0 && rails.finishedRail()->count() > 0 &&
           rails.favoritesRail()->count() > 0;
  }

  QTemporaryDir folder_;
  BenchPage page_;
  int writes_ = 0;
  struct {
    double writeToUi = 0;
    double toReader = 0;
    double select = 0;
    double toUi = 0;
    int writes = 0;
    int reads = 0;
  } hops_;
};

void BM_HomeOpenAgainstPrecomputedLists(benchmark::State& state) {
  ensureGuiApplication();
  HomeBench home;
  compareWithFloor(
      state, [&] { return home.open(false); }, [&] { return home.open(true); });
}
BENCHMARK(BM_HomeOpenAgainstPrecomputedLists)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

void BM_PopularMoviesAfterAWriteAgainstTheRawSelect(benchmark::State& state) {
  ensureGuiApplication();
  HomeBench home;
  compareWithFloor(
      state, [&] { return home.popularAfterWrite(); }, [&] { return home.popularRawAfterWrite(); });
  home.reportHops(state);
}
BENCHMARK(BM_PopularMoviesAfterAWriteAgainstTheRawSelect)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_FullSyncWhileHomeIsOpen(benchmark::State& state) {
  ensureGuiApplication();
  HomeBench home;
  StallProbe::Stalls stalls;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    stalls = home.stallsDuringSync(int(state.range(0)));
    state.SetIterationTime(millisecondsBetween(start, Clock::now()) / 1000);
  }
  state.counters["longest_stall_ms"] = stalls.longest;
  state.counters["ui_work_in_longest_ms"] = stalls.busyInLongest;
  state.counters["most_ui_work_in_a_gap_ms"] = stalls.longestBusy;
  state.counters["details_at_once_max"] = home.mostDetailsAtOnce();
}
// The sync of 100,000 films, and of 10 as its floor.
BENCHMARK(BM_FullSyncWhileHomeIsOpen)
    ->Arg(kMovies)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace zelvo
