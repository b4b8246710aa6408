#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "bench/catalogue_data.h"
#include "bench/frame_bench.h"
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
#include "features/common/movie_details_source.h"
#include "features/home/hero_items.h"
#include "features/home/home_view_model.h"
#include "support/container_data.h"
#include "support/wait_for.h"

// The home of an account of 100,000 movies, 20,000 series and 200,000 channels, under Xvfb with
// two processors:
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb
//     taskset -c 0,1 build/<dir>/bench/home_bench
//
// - Opening: from opening the home to its first frame on screen with the hero's five films and
//   every rail and the live column filled, against opening the same page while its lists are
//   already computed (held open beforehand, as while the home is shown), so that the page meets
//   each list at once. Each opens in turn, and closes before the other opens.
// - The popular movies after a catalogue write: from a write that changes one rating (the first
//   after a quiet second; during a sync the list runs at most once a second) to the new list on
//   the UI thread, against the list's SELECT run raw on the reading connection.
// - A full sync of a playlist account writing 100,000 movies while its home is open: the longest
//   the UI thread went without turning its event loop (a 1 ms timer of the benchmark's own sees
//   it), and the most movie details requests under way at once.

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace bench;
using Clock = std::chrono::steady_clock;

const QString kAccount = u"account"_s;
constexpr int kMovies = 100'000;
constexpr int kSeries = 20'000;

double millisecondsBetween(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

QList<MoviesCompanion> movieRows() {
  std::mt19937 random(7);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  QList<MoviesCompanion> rows;
  rows.reserve(kMovies);
  for (int i = 0; i < kMovies; ++i) {
    rows.append(
        {.accountId = kAccount,
         .id = u"m%1"_s.arg(i),
         .name = u"Film %1"_s.arg(i),
         .rating = i % 7 == 0 ? std::nullopt : std::optional<double>(double(random() % 100) / 10),
         .year = qint64(1950 + i % 75),
         .addedAt = now.addSecs(-qint64(random() % (400 * 86400))),
         .categoryId = u"mc%1"_s.arg(i % 200),
         .sortIndex = i});
  }
  return rows;
}

QList<SeriesTableCompanion> seriesRows() {
  std::mt19937 random(11);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  QList<SeriesTableCompanion> rows;
  rows.reserve(kSeries);
  for (int i = 0; i < kSeries; ++i) {
    rows.append(
        {.accountId = kAccount,
         .id = u"s%1"_s.arg(i),
         .name = u"Series %1"_s.arg(i),
         .backdrop = i % 3 == 0 ? std::optional<QString>(u"assets/none.jpg"_s) : std::nullopt,
         .rating = i % 5 == 0 ? std::nullopt : std::optional<double>(double(random() % 100) / 10),
         .genre = u"Drama"_s,
         .updatedAt = now.addSecs(-qint64(random() % (400 * 86400))),
         .categoryId = u"sc%1"_s.arg(i % 100),
         .sortIndex = i});
  }
  return rows;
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
    const Clock::time_point quiet = Clock::now() + std::chrono::milliseconds(1100);
    while (Clock::now() < quiet) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    const QString movieId = u"m%1"_s.arg(++writes_ * 7919 % kMovies);
    const double rating = 10.0 + writes_;  // above every other, so the list changes
    testing::waitFor(page_.providers().get(databaseProvider).write([&](db::Writer& writer) {
      writer.update<db::MoviesTable>(
          {.rating = rating}, db::Condition{"account_id = ? AND id = ?", {kAccount, movieId}});
    }));
    const Clock::time_point start = Clock::now();
    if (!testing::waitUntil([&] { return popular->value()->first().id == movieId; })) {
      throw std::runtime_error("the popular list did not follow the write");
    }
    return millisecondsBetween(start, Clock::now());
  }

  // Runs a full sync of a second account, a playlist, writing 100,000 movies while its home is
  // shown; the longest stall of the UI thread in milliseconds.
  double longestStallDuringSync() {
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
    snapshot.movies.reserve(kMovies);
    for (int i = 0; i < kMovies; ++i) {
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
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    Clock::time_point last = Clock::now();
    double longest = 0;
    QObject::connect(&beat, &QTimer::timeout, [&] {
      const Clock::time_point at = Clock::now();
      longest = std::max(longest, millisecondsBetween(last, at));
      last = at;
    });
    beat.start(1);
    while (!done) {
      page_.window().update();
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    beat.stop();
    page_.root().setProperty("open", false);
    page_.awaitFrame();
    return longest;
  }

  int mostDetailsAtOnce() {
    return page_.providers().get(movieDetailsSourceProvider).mostRunning();
  }

  // The popular list's SELECT, run raw on the reading connection.
  double popularRaw() {
    const Clock::time_point start = Clock::now();
    const QList<Movie> rows =
        testing::waitFor(page_.providers().get(databaseProvider).read([](db::Reader& reader) {
          return reader.select<db::MoviesTable>(
              "WHERE account_id = ? ORDER BY rating DESC NULLS LAST LIMIT ?",
              {kAccount, qint64(kShelfLimit)});
        }));
    benchmark::DoNotOptimize(rows);
    return millisecondsBetween(start, Clock::now());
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
    const QList<MoviesCompanion> movies = movieRows();
    const QList<SeriesTableCompanion> series = seriesRows();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    testing::writeRows(providers, [&](db::Writer& writer) {
      writeCatalogue(writer, kAccount, channels);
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
};

void BM_HomeOpenAgainstPrecomputedLists(benchmark::State& state) {
  ensureGuiApplication();
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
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
      state, [&] { return home.popularAfterWrite(); }, [&] { return home.popularRaw(); });
}
BENCHMARK(BM_PopularMoviesAfterAWriteAgainstTheRawSelect)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_FullSyncWhileHomeIsOpen(benchmark::State& state) {
  ensureGuiApplication();
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  HomeBench home;
  double longest = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    longest = home.longestStallDuringSync();
    state.SetIterationTime(millisecondsBetween(start, Clock::now()) / 1000);
  }
  state.counters["longest_stall_ms"] = longest;
  state.counters["details_at_once_max"] = home.mostDetailsAtOnce();
}
BENCHMARK(BM_FullSyncWhileHomeIsOpen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace zelvo
