/*
 * Measures three jobs of the data side: purging temporary accounts at launch, clearing the storage
 * of a large database, and refreshing the home lists after a progress write. Each benchmark fills
 * a World, a complete data side over its own folder, before its clock starts. The first and the
 * last hand compareWithFloor two closures, the program's way and the C API's, and each closure
 * returns the milliseconds it measured itself, which keeps its setup out of the figure. The
 * storage benchmark has no such floor: it pauses the library's timer around its setup and reports
 * file sizes as counters.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "bench/catalog_data.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/library_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "support/data_container.h"
#include "support/wait_for.h"

// The services over the database against the same statements on SQLite's C API, side by side in
// one run.

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace bench;
using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The program's data side over a fresh folder, as the program wires it.
class World {
 public:
  World() {
    ensureApplication();
    container_.usePreferences();
  }

  Providers& providers() { return container_.providers; }
  ZelvoDatabase& database() { return providers().get(databaseProvider); }
  AccountRepository& accounts() { return providers().get(accountRepositoryProvider); }

  // An Xtream account with the whole benchmark catalogue and guide.
  QString addFullAccount(const QString& name, const std::vector<ChannelSource>& channels,
                         const std::vector<ProgrammeSource>& programmes) {
    // The account comes first because its id goes into each channel and programme row.
    const Account account = testing::waitFor(accounts().create(
        XtreamCredentials(u"http://line.example-panel.net:8080"_s, u"u8f2k1"_s, u"p93hd0"_s),
        AccountKind::xtream, name));
    const QList<ChannelsCompanion> channelRows = channelCompanions(account.id, channels);
    const QList<EpgProgrammesCompanion> programmeRows = programmeCompanions(account.id, programmes);
    // Both lists are built before the write, so the callback only inserts. It captures them by
    // reference, which holds because waitFor keeps this frame alive until the write has ended.
    testing::waitFor(database().write([&](db::Writer& writer) {
      writer.insertAll<db::ChannelsTable>(channelRows);
      writer.insertAll<db::EpgProgrammesTable>(programmeRows);
    }));
    return account.id;
  }

  QString filePath(const QString& name) const {
    return QDir(container_.supportFolder()).filePath(name);
  }
  // A file that does not exist counts as 0 bytes, so a log that has been removed adds nothing to
  // the sums below.
  qint64 fileSize(const QString& name) const { return QFileInfo(filePath(name)).size(); }

 private:
  testing::DataContainer container_;
};

// Unlike RawDatabase::check, this takes SQLITE_ROW for a failure, so it suits only statements that
// return no rows. Loops over a select test the step's result themselves.
void check(sqlite3* database, int result) {
  if (result != SQLITE_OK && result != SQLITE_DONE) {
    throw std::runtime_error(sqlite3_errmsg(database));
  }
}

void runWithAccount(sqlite3* database, const char* sql, const QString& account) {
  sqlite3_stmt* statement = nullptr;
  check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  // The length is in bytes, two for each UTF-16 unit: an id of 36 characters gives 72.
  // SQLITE_STATIC makes no copy, so account has to stay unchanged until the statement is
  // finalized.
  sqlite3_bind_text16(statement, 1, account.utf16(), int(account.size() * 2), SQLITE_STATIC);
  check(database, sqlite3_step(statement));
  sqlite3_finalize(statement);
}

// The floor of a purge: each account's rows deleted by hand, one transaction per account.
void deleteRaw(sqlite3* database, const QStringList& accounts) {
  for (const QString& account : accounts) {
    // IMMEDIATE takes the write lock at the start of the transaction instead of at its first
    // delete.
    check(database, sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    runWithAccount(database, "DELETE FROM channels WHERE account_id = ?", account);
    runWithAccount(database, "DELETE FROM epg_programmes WHERE account_id = ?", account);
    // The account's own row goes last, after the rows that carry its id.
    runWithAccount(database, "DELETE FROM accounts WHERE id = ?", account);
    check(database, sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr));
  }
}

// The launch decision with two temporary accounts of 200,000 channels and 500,000 programmes
// each, against deleting the same rows with the C API.
void BM_LaunchWithTwoTemporaryAccounts(benchmark::State& state) {
  // The source rows are made once and shared, so both ways delete the same data and making it is
  // not timed.
  const std::vector<ChannelSource> channels = makeChannels();
  const std::vector<ProgrammeSource> programmes = makeProgrammes();
  const auto twoFullAccounts = [&](World& world) {
    return QStringList{world.addFullAccount(u"One"_s, channels, programmes),
                       world.addFullAccount(u"Two"_s, channels, programmes)};
  };
  compareWithFloor(
      state,
      [&] {
        // Each run needs a World of its own, since the purge uses up the accounts it is given.
        World world;
        const QStringList temporary = twoFullAccounts(world);
        // Marks both accounts as temporary before the clock starts; the time taken is that of
        // launchTarget() alone.
        testing::waitFor(
            world.providers().get(appSettingsProvider).update([&](const AppSettings& settings) {
              return settings.copyWith({.temporaryAccountIds = temporary});
            }));
        const auto start = SteadyClock::now();
        const LaunchTarget target =
            testing::waitFor(world.providers().get(sessionProvider).launchTarget());
        const double elapsed = millisecondsSince(start);
        // Onboarding is the answer expected once no account is left. With another target the purge
        // did not happen, and the time would describe some other work.
        if (target != LaunchTarget::onboarding) {
          throw std::logic_error("the temporary accounts were not purged");
        }
        return elapsed;
      },
      [&] {
        World world;
        const QStringList accounts = twoFullAccounts(world);
        const auto start = SteadyClock::now();
        // The deletes go through the program's own writer connection, so the floor runs under the
        // same connection settings. The time includes handing the work to the writer and waiting
        // for it.
        testing::waitFor(world.database().write(
            [&](db::Writer& writer) { deleteRaw(writer.connection().handle(), accounts); }));
        return millisecondsSince(start);
      });
}
// Manual time takes the figure from what the closures return. The count is fixed and small because
// a single run of either closure first loads 400,000 channels and 1,000,000 programmes.
BENCHMARK(BM_LaunchWithTwoTemporaryAccounts)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

// Clearing the storage of a database of about 500 MB: the bytes on disk afterwards, the file and
// its log together, against the file alone.
void BM_ClearStorageOf500MegabyteDatabase(benchmark::State& state) {
  const std::vector<ChannelSource> channels = makeChannels();
  const std::vector<ProgrammeSource> programmes = makeProgrammes();
  for (auto _ : state) {
    state.PauseTiming();
    World world;
    // Only the main file is measured, not the log beside it. Accounts are added whole, so the loop
    // stops at the first one that brings the file to 500,000,000 bytes and can end well above
    // that.
    while (world.fileSize(u"zelvo.sqlite"_s) < 500'000'000) {
      world.addFullAccount(u"Full"_s, channels, programmes);
    }
    // Megabytes are decimal here: 500,000,000 bytes show as 500.
    state.counters["database_before_mb"] = double(world.fileSize(u"zelvo.sqlite"_s)) / 1e6;
    state.ResumeTiming();
    testing::waitFor(world.providers().get(storageRepositoryProvider).clear());
    state.PauseTiming();
    const double file = double(world.fileSize(u"zelvo.sqlite"_s));
    const double log = double(world.fileSize(u"zelvo.sqlite-wal"_s));
    state.counters["database_after_mb"] = file / 1e6;
    state.counters["log_after_mb"] = log / 1e6;
    // 1.0 means that the log takes no space. A file of 2 MB with a log of 0.5 MB gives 1.25.
    state.counters["on_disk_vs_file"] = (file + log) / file;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ClearStorageOf500MegabyteDatabase)->Unit(benchmark::kMillisecond)->Iterations(1);

// The two newest-first lists of home, run straight on the C API: every row stepped and every
// column read, as the repository reads them.
constexpr char kContinueWatchingSql[] =
    "SELECT p.*, m.*, e.*, s.* FROM watch_progress AS p"
    " LEFT JOIN movies AS m ON p.kind = 'movie' AND m.account_id = p.account_id"
    " AND m.id = p.item_id"
    " LEFT JOIN episodes AS e ON p.kind = 'episode' AND e.account_id = p.account_id"
    " AND e.id = p.item_id"
    " LEFT JOIN series AS s ON s.account_id = p.account_id AND s.id = p.series_id"
    " WHERE p.account_id = ?1 AND p.kind <> 'live' AND p.completed = 0 AND p.position_ms >= 30000"
    " ORDER BY p.updated_at DESC LIMIT 20";
// The inner join drops a live entry whose channel is no longer in the table, whereas the left
// joins above keep the progress row and leave the missing columns NULL.
constexpr char kRecentChannelsSql[] =
    "SELECT c.* FROM watch_progress AS p"
    " JOIN channels AS c ON c.account_id = p.account_id AND c.id = p.item_id"
    " WHERE p.account_id = ?1 AND p.kind = 'live' ORDER BY p.updated_at DESC LIMIT 20";

void runRawSelects(sqlite3* database, const QString& account) {
  for (const char* sql : {kContinueWatchingSql, kRecentChannelsSql}) {
    sqlite3_stmt* statement = nullptr;
    check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    // Binding by UTF-16 without a copy, as in runWithAccount: account outlives the statement,
    // which is finalized within the loop.
    sqlite3_bind_text16(statement, 1, account.utf16(), int(account.size() * 2), SQLITE_STATIC);
    qint64 bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Asking for the UTF-16 size makes SQLite produce each value as UTF-16 text, numbers
        // included, so the column is really read. A NULL adds 0.
        bytes += sqlite3_column_bytes16(statement, column);
      }
    }
    // Keeps the sum in use, so that the compiler cannot drop the reads behind it.
    benchmark::DoNotOptimize(bytes);
    sqlite3_finalize(statement);
  }
}

// 200,000 channels, 10,000 movies and 2,000 episodes, and 10,000 progress rows over them: live
// watches, movies and episodes part seen or finished.
QString addAccountWithHistory(World& world) {
  // The programme list is empty because the home lists read no guide data.
  const QString account = world.addFullAccount(u"History"_s, makeChannels(), {});
  testing::waitFor(world.database().write([&](db::Writer& writer) {
    QList<MoviesCompanion> movies;
    QList<EpisodesCompanion> episodes;
    QList<WatchProgressEntriesCompanion> progress;
    for (int index = 0; index < 10'000; ++index) {
      movies.append({.accountId = account,
                     .id = u"m"_s + QString::number(index),
                     .name = u"Film "_s + QString::number(index),
                     .sortIndex = index});
    }
    // Twenty episodes to a series, numbered from 1: index 45 becomes episode 6 of s2.
    for (int index = 0; index < 2'000; ++index) {
      episodes.append({.accountId = account,
                       .id = u"e"_s + QString::number(index),
                       .seriesId = u"s"_s + QString::number(index / 20),
                       .season = 1,
                       .episode = index % 20 + 1,
                       .title = u"Episode"_s});
    }
    for (int index = 0; index < 10'000; ++index) {
      const int kind = index % 5;  // two live, two movies, one episode
      // Live items run from 100000 (index 0) to 169972 (index 9,996) without repeating, and a
      // movie takes the film of its own index. Episodes wrap at 2,000: indexes 4 and 2,004 both
      // give e4.
      const QString item = kind < 2   ? QString::number(100'000 + index * 7)
                           : kind < 4 ? u"m"_s + QString::number(index)
                                      : u"e"_s + QString::number(index % 2'000);
      // The series is derived as for the episodes above, so index 2,004 gives e4 and s0. Positions
      // start above the 30,000 ms that continue watching asks for, and only movies of kind 3 whose
      // index divides by 3 are completed, such as 3 and 18. Times lie one second apart, so newest
      // first means highest index first.
      progress.append({.accountId = account,
                       .kind = kind < 2   ? ProgressKind::live
                               : kind < 4 ? ProgressKind::movie
                                          : ProgressKind::episode,
                       .itemId = item,
                       .seriesId = kind == 4
                                       ? std::optional(u"s"_s + QString::number(index % 2'000 / 20))
                                       : std::nullopt,
                       .positionMs = kind < 2 ? 0 : 60'000 + index,
                       .durationMs = kind < 2 ? 0 : 5'400'000,
                       .completed = kind == 3 && index % 3 == 0,
                       .updatedAt = QDateTime::fromSecsSinceEpoch(1'700'000'000 + index)});
    }
    writer.insertAll<db::MoviesTable>(movies);
    writer.insertAll<db::EpisodesTable>(episodes);
    // Replacing is needed because the episode entries repeat: 4, 2,004, 4,004, 6,004 and 8,004 all
    // name e4, and account, kind and item together form the key.
    writer.insertAll<db::WatchProgressEntriesTable>(progress, db::InsertMode::orReplace);
  }));
  return account;
}

// The progress write of a playing movie, as the player saves it every 15 s.
void saveProgressRaw(sqlite3* database, const QString& account, qint64 positionMs) {
  sqlite3_stmt* statement = nullptr;
  // m42 already has an entry from addAccountWithHistory, since 42 % 5 is 2 and makes it a movie,
  // so this takes the update branch there. The duration of 5,400,000 ms is the 90 minutes that the
  // program's side saves.
  check(database,
        sqlite3_prepare_v2(database,
                           "INSERT INTO watch_progress (account_id, kind, item_id, series_id, "
                           "position_ms, duration_ms, completed, updated_at) "
                           "VALUES (?1, 'movie', 'm42', NULL, ?2, 5400000, 0, ?3) "
                           "ON CONFLICT (account_id, kind, item_id) DO UPDATE SET "
                           "series_id = NULL, position_ms = ?2, duration_ms = 5400000, "
                           "completed = 0, updated_at = ?3",
                           -1, &statement, nullptr));
  sqlite3_bind_text16(statement, 1, account.utf16(), int(account.size() * 2), SQLITE_STATIC);
  sqlite3_bind_int64(statement, 2, positionMs);
  sqlite3_bind_int64(statement, 3, 1'800'000'000);
  check(database, sqlite3_step(statement));
  sqlite3_finalize(statement);
}

// Continue watching and recent channels run again after a progress write: from the end of the
// write to both new results on the UI thread, against the same two selects on the C API.
void BM_HomeListsAfterAProgressWrite(benchmark::State& state) {
  World world;
  const QString account = addAccountWithHistory(world);
  LibraryRepository& library = world.providers().get(libraryRepositoryProvider);
  // Both watches are held for the whole benchmark: their run counts tell when a refresh has ended,
  // and their values are counted at the end.
  const auto continueWatching = library.watchContinueWatching(account);
  const auto recentChannels = library.watchRecentChannels(account);
  const auto ranAtLeast = [&](int runs) {
    return continueWatching->runCount() >= runs && recentChannels->runCount() >= runs;
  };
  // The first runs end before the timing begins, so they cannot be taken for a refresh caused by a
  // write.
  testing::waitUntil([&] { return ranAtLeast(1); });
  sqlite3* raw = nullptr;
  check(raw, sqlite3_open_v2(world.filePath(u"zelvo.sqlite"_s).toUtf8().constData(), &raw,
                             SQLITE_OPEN_READWRITE, nullptr));
  // This connection shares the file with the program's own, so it waits up to five seconds for a
  // lock instead of failing at once.
  sqlite3_busy_timeout(raw, 5'000);
  // As the program's own connections commit.
  check(raw, sqlite3_exec(raw, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr));
  // Shared by both closures and advanced only by the program's. After a first save at 10 minutes
  // it is 1, so a raw write that follows stores 660,000 ms, or 11 minutes.
  int position = 0;
  compareWithFloor(
      state,
      [&] {
        // Read before the write, so that a run the write sets off counts towards the target: from
        // 3 runs each, both must reach 4.
        const int runs = std::max(continueWatching->runCount(), recentChannels->runCount()) + 1;
        testing::waitFor(library.saveProgress(account, ProgressKind::movie, u"m42"_s, 90min,
                                              std::chrono::minutes(10 + position++ % 60)));
        // The write has told the watchers; their runs wait for the next turn of the event loop.
        const auto start = SteadyClock::now();
        // Both lists have to arrive, so the time is that of the slower one.
        testing::waitUntil([&] { return ranAtLeast(runs); });
        return millisecondsSince(start);
      },
      [&] {
        saveProgressRaw(raw, account, 600'000 + 60'000 * (position % 60));
        // The clock starts after the write here too, leaving the two selects, with their
        // preparation, as the floor.
        const auto start = SteadyClock::now();
        runRawSelects(raw, account);
        return millisecondsSince(start);
      });
  // The sizes stand beside the times to show how many rows each refreshed list held.
  state.counters["continue_watching_items"] = double(continueWatching->value()->size());
  state.counters["recent_channels"] = double(recentChannels->value()->size());
  // Closed only now, since the floor's closure uses this connection in each of its runs.
  sqlite3_close(raw);
}
BENCHMARK(BM_HomeListsAfterAProgressWrite)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40);

}  // namespace
}  // namespace zelvo
