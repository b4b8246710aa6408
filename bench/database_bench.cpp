/*
 * Times replacing an account's channels and its guide programmes, reading its whole channel list,
 * reading single categories while a write runs, and deleting the account. A benchmark builds a
 * Bench, fills its tables untimed, then sends jobs to the database's connections and waits for
 * their results. The two replacements and the list read give compareWithFloor a pair of closures
 * returning milliseconds: one works through the database's own layer, the other steps SQLite
 * statements on the handle of the connection the first one uses. The remaining two set the
 * iteration time themselves and report the rest through counters.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "bench/catalog_data.h"
#include "data/db/zelvo_database.h"
#include "support/wait_for.h"

// The database's write path against the same work written straight on SQLite's C API, and how
// reads and watchers fare around big writes. Every figure is measured side by side in one run.

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace bench;
using Clock = std::chrono::steady_clock;
// The same writes straight on the C API: one prepared plain INSERT stepped once per row.
namespace raw {

// Accepts only the codes of a finished call. SQLITE_ROW throws too, so a statement that returns
// rows must not be stepped through this. The message is the connection's latest error, so the
// check has to come before another call on that connection.
void check(sqlite3* database, int result) {
  if (result != SQLITE_OK && result != SQLITE_DONE) {
    throw std::runtime_error(sqlite3_errmsg(database));
  }
}

void bindText(sqlite3_stmt* statement, int index, const QString& value) {
  // The length is in bytes and a QString counts UTF-16 units, hence the doubling: "Main line" has
  // 9 units and binds 18 bytes. SQLITE_STATIC makes SQLite keep the pointer instead of copying, so
  // the string must stay alive and unchanged until the statement has been stepped.
  sqlite3_bind_text16(statement, index, value.utf16(), int(value.size() * 2), SQLITE_STATIC);
}

void bindText(sqlite3_stmt* statement, int index, const std::optional<QString>& value) {
  if (value) {
    bindText(statement, index, *value);
  } else {
    // NULL is bound explicitly because sqlite3_reset keeps earlier bindings: without this call a
    // row lacking a value would be stored with the previous row's.
    sqlite3_bind_null(statement, index);
  }
}

// The caller owns the statement and must finalize it. When the SQL does not compile, SQLite leaves
// the pointer null and check() throws, so there is nothing to release.
sqlite3_stmt* prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  return statement;
}

void deleteAccountRows(sqlite3* database, const char* sql, const QString& account) {
  sqlite3_stmt* statement = prepare(database, sql);
  bindText(statement, 1, account);
  // One step carries out the whole DELETE and ends in SQLITE_DONE, however many rows match, none
  // included.
  check(database, sqlite3_step(statement));
  sqlite3_finalize(statement);
}

// Does the work of the db::Writer overload further down, deletion and insertion in one
// transaction, from the plain sources instead of companions.
void replaceChannels(sqlite3* database, const QString& account,
                     const std::vector<ChannelSource>& channels) {
  // IMMEDIATE takes the write lock at the start instead of at the first statement that writes.
  check(database, sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
  deleteAccountRows(database, "DELETE FROM channels WHERE account_id = ?", account);
  sqlite3_stmt* insert =
      prepare(database,
              "INSERT INTO channels (account_id, id, name, number, logo, category_id, epg_id, "
              "stream_url, headers, catchup_days, sort_index, added_at) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  for (const ChannelSource& channel : channels) {
    bindText(insert, 1, account);
    bindText(insert, 2, channel.id);
    bindText(insert, 3, channel.name);
    sqlite3_bind_int64(insert, 4, channel.number);
    bindText(insert, 5, channel.logo);
    bindText(insert, 6, channel.categoryId);
    bindText(insert, 7, channel.epgId);
    bindText(insert, 8, channel.streamUrl);
    // Parameter 9 is the headers column, which stays NULL in these rows.
    sqlite3_bind_null(insert, 9);
    sqlite3_bind_int64(insert, 10, channel.catchupDays);
    sqlite3_bind_int64(insert, 11, channel.sortIndex);
    // Dates are stored as whole seconds since 1970 UTC, which drops the milliseconds.
    sqlite3_bind_int64(insert, 12, channel.addedAt.toSecsSinceEpoch());
    check(database, sqlite3_step(insert));
    // A stepped statement refuses new bindings until it is reset, so without this the next row
    // could not put its own values in.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  // The commit lies inside the timed job, so its cost is part of the raw figure.
  check(database, sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr));
}

// Same order of steps as raw::replaceChannels, on the guide's table: lock, delete, one prepared
// INSERT for all rows, commit.
void replaceProgrammes(sqlite3* database, const QString& account,
                       const std::vector<ProgrammeSource>& programmes) {
  check(database, sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
  deleteAccountRows(database, "DELETE FROM epg_programmes WHERE account_id = ?", account);
  sqlite3_stmt* insert = prepare(database,
                                 "INSERT INTO epg_programmes (account_id, channel_id, start, "
                                 "stop, title, description, category, image) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  for (const ProgrammeSource& programme : programmes) {
    bindText(insert, 1, account);
    bindText(insert, 2, programme.channelId);
    sqlite3_bind_int64(insert, 3, programme.start.toSecsSinceEpoch());
    sqlite3_bind_int64(insert, 4, programme.stop.toSecsSinceEpoch());
    bindText(insert, 5, programme.title);
    bindText(insert, 6, programme.description);
    bindText(insert, 7, programme.category);
    bindText(insert, 8, programme.image);
    check(database, sqlite3_step(insert));
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  check(database, sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr));
}

}  // namespace raw

// A database file in a fresh folder with one account and its 400 live categories, driven from
// this thread as the UI drives it.
class Bench {
 public:
  // Waits for the write, so the account and its categories are stored before a benchmark adds
  // anything, and the job's captured `this` stays valid while it runs.
  Bench() : database_(folder_.filePath(u"zelvo.sqlite"_s), folder_.path()) {
    ensureApplication();
    testing::waitFor(database_.write([this](db::Writer& writer) {
      writer.transaction([&] {
        writer.insert<db::AccountsTable>({.id = account_,
                                          .name = u"Main line"_s,
                                          .kind = AccountKind::xtream,
                                          .createdAt = QDateTime::currentDateTimeUtc()});
        writer.insertAll<db::CategoriesTable>(categoryCompanions(account_));
      });
    }));
  }

  // Returns only when the job has finished on the database's side, which is why callers may
  // capture their locals by reference.
  template <typename Job>
  auto write(Job job) {
    return testing::waitFor(database_.write(std::move(job)));
  }
  template <typename Job>
  auto read(Job job) {
    return testing::waitFor(database_.read(std::move(job)));
  }
  // How long a write takes from sending it to its result, in milliseconds; a raw write gets the
  // writing connection's SQLite handle.
  template <typename Job>
  double timedWrite(Job job) {
    // The clock covers handing the job over, running it and getting the result back, not just the
    // SQL.
    const auto start = Clock::now();
    write(std::move(job));
    return millisecondsSince(start);
  }
  template <typename RawJob>
  double timedRawWrite(RawJob job) {
    // Goes through timedWrite as well, so both sides of a comparison carry the same cost of
    // sending and waiting, and what differs is the job's own work.
    return timedWrite(
        [job = std::move(job)](db::Writer& writer) { job(writer.connection().handle()); });
  }

  // Fills a table in one transaction, as a sync does.
  template <typename Table>
  void fill(const QList<typename Table::Companion>& rows) {
    write([&](db::Writer& writer) { writer.transaction([&] { writer.insertAll<Table>(rows); }); });
  }

  const QString& account() const { return account_; }
  ZelvoDatabase& database() { return database_; }

 private:
  const QString account_ = u"acc-7f3a9c"_s;
  // Declared before database_, whose constructor needs its path. Members are destroyed in reverse
  // order, so the database goes before the folder deletes its files.
  QTemporaryDir folder_;
  ZelvoDatabase database_;
};

// The transaction keeps the deletion invisible to other connections until the new rows are in.
// BM_ReadDuringWrite relies on this: its reads expect full categories while the replacement runs.
void replaceChannels(db::Writer& writer, const QString& account,
                     const QList<ChannelsCompanion>& channels) {
  writer.transaction([&] {
    writer.remove<db::ChannelsTable>({"account_id = ?", {account}});
    writer.insertAll<db::ChannelsTable>(channels);
  });
}

void BM_SectionWrite_Channels200k(benchmark::State& state) {
  Bench bench;
  const QString& account = bench.account();
  const std::vector<ChannelSource> channels = makeChannels();
  const QList<ChannelsCompanion> companions = channelCompanions(account, channels);
  // Filled beforehand so that the first replacement also has a full list to delete, like the ones
  // after it.
  bench.fill<db::ChannelsTable>(companions);
  compareWithFloor(
      state,
      [&] {
        return bench.timedWrite(
            [&](db::Writer& writer) { replaceChannels(writer, account, companions); });
      },
      [&] {
        return bench.timedRawWrite(
            [&](sqlite3* database) { raw::replaceChannels(database, account, channels); });
      });
}
BENCHMARK(BM_SectionWrite_Channels200k)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(6);

// The account's whole channel list read into rows on the reading connection as the channel lists
// read it, against the same statement stepped on the C API on the same connection, reading every
// column and making nothing: what turning rows into values costs beyond reading them.
void BM_ChannelListRead_200k(benchmark::State& state) {
  Bench bench;
  const QString& account = bench.account();
  bench.fill<db::ChannelsTable>(channelCompanions(account, makeChannels()));
  // Shared by both sides, so they select the same rows in the same order.
  const std::string clause = "WHERE account_id = ? ORDER BY sort_index";
  compareWithFloor(
      state,
      [&] {
        const auto start = Clock::now();
        const auto rows = bench.read([&](db::Reader& reader) {
          // Counted first, as the channel lists are.
          return reader.select<db::ChannelsTable>(
              clause, {account},
              reader.queryInt("SELECT count(*) FROM channels WHERE account_id = ?", {account}));
        });
        // Taken before the size check and before the rows are destroyed, so neither counts.
        const double elapsed = millisecondsSince(start);
        if (rows.size() != kChannelCount) {
          throw std::logic_error("the list lost channels");
        }
        return elapsed;
      },
      [&] {
        const auto start = Clock::now();
        bench.read([&](db::Reader& reader) {
          sqlite3* database = reader.connection().handle();
          sqlite3_stmt* statement =
              raw::prepare(database, ("SELECT * FROM channels " + clause).c_str());
          raw::bindText(statement, 1, account);
          // Text is fetched as text and everything else as an integer, a NULL giving 0. The values
          // are dropped at once, which leaves the cost of stepping and reading columns.
          while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
              if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
                (void)sqlite3_column_text(statement, column);
              } else {
                (void)sqlite3_column_int64(statement, column);
              }
            }
          }
          sqlite3_finalize(statement);
        });
        return millisecondsSince(start);
      });
}
BENCHMARK(BM_ChannelListRead_200k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_GuideWrite_Programmes500k(benchmark::State& state) {
  Bench bench;
  const QString& account = bench.account();
  const std::vector<ProgrammeSource> programmes = makeProgrammes();
  const QList<EpgProgrammesCompanion> companions = programmeCompanions(account, programmes);
  // As with the channels, the guide is in place before timing, so each replacement deletes a full
  // set of programmes.
  bench.fill<db::EpgProgrammesTable>(companions);
  compareWithFloor(
      state,
      [&] {
        return bench.timedWrite([&](db::Writer& writer) {
          writer.transaction([&] {
            writer.remove<db::EpgProgrammesTable>({"account_id = ?", {account}});
            writer.insertAll<db::EpgProgrammesTable>(companions);
          });
        });
      },
      [&] {
        return bench.timedRawWrite(
            [&](sqlite3* database) { raw::replaceProgrammes(database, account, programmes); });
      });
}
BENCHMARK(BM_GuideWrite_Programmes500k)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(4);

// Sorts its own copy, leaving the caller's samples in order. The list must not be empty; with an
// even count the upper middle value is taken, so 200 samples give index 100, the 101st smallest.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// One category's channels in list order, as the channel list asks for them.
QList<Channel> categoryChannels(db::Reader& reader, const QString& account, int category) {
  // Category ids are stored as text, so the number is turned into a string: 7 looks for "7".
  return reader.select<db::ChannelsTable>(
      "WHERE account_id = ? AND category_id = ? ORDER BY sort_index",
      {account, QString::number(category)});
}

void BM_ReadDuringWrite(benchmark::State& state) {
  Bench bench;
  const QString& account = bench.account();
  const QList<ChannelsCompanion> companions = channelCompanions(account, makeChannels());
  bench.fill<db::ChannelsTable>(companions);
  // Column 3 of EXPLAIN QUERY PLAN holds the readable description of a step; the steps are joined
  // into one string. The query itself is not run, so the bound values need not exist.
  const QString plan = bench.read([](db::Reader& reader) {
    QString detail;
    reader.query(
        "EXPLAIN QUERY PLAN SELECT * FROM channels WHERE account_id = ? AND category_id = ? "
        "ORDER BY sort_index",
        {u"a"_s, u"1"_s}, [&](const sqlite::Statement& row) { detail += row.columnText(3); });
    return detail;
  });
  // A temporary B-tree would mean that SQLite sorts the rows after finding them. The figures count
  // only when the index supplies both the filter and the order.
  if (!plan.contains(u"channels_by_category"_s) || plan.contains(u"TEMP B-TREE"_s)) {
    state.SkipWithError(
        ("the category query does not use its index: " + plan.toStdString()).c_str());
    return;
  }
  constexpr int kIdleReads = 200;
  double idleTotal = 0;
  double busyTotal = 0;
  std::size_t busyReads = 0;
  int category = 0;
  const auto timedRead = [&] {
    // Ids run from 1 to kCategoryCount and then start over: with 400 categories, counter 399 reads
    // category 400 and counter 400 reads category 1. The counter runs on through idle and busy
    // reads alike, so successive reads ask for different categories.
    const int wanted = category++ % kCategoryCount + 1;
    const auto start = Clock::now();
    const auto rows = bench.read([&account, wanted](db::Reader& reader) {
      return categoryChannels(reader, account, wanted);
    });
    const double elapsed = millisecondsSince(start);
    if (rows.size() != kChannelsPerCategory) {
      throw std::logic_error("a category lost channels");
    }
    return elapsed;
  };
  for (auto _ : state) {
    std::vector<double> idle;
    for (int read = 0; read < kIdleReads; ++read) {
      idle.push_back(timedRead());
    }
    enum class Phase { waiting, writing, finished };
    // Atomic because the write job sets it while this thread polls it.
    std::atomic<Phase> phase = Phase::waiting;
    // The result is kept instead of waited for, so this thread is free to read while the job runs.
    auto replace = bench.database().write([&](db::Writer& writer) {
      phase = Phase::writing;
      // The destructor sets the phase even if the replacement throws; otherwise the loop of busy
      // reads would never end. It runs after replaceChannels has returned, hence after the commit.
      struct Finish {
        std::atomic<Phase>& phase;
        ~Finish() { phase = Phase::finished; }
      } finish{phase};
      replaceChannels(writer, account, companions);
    });
    // Time the job spends waiting to start must not be sampled as reading during a write.
    while (phase == Phase::waiting) {
      QThread::usleep(100);
    }
    std::vector<double> busy;
    while (phase == Phase::writing) {
      busy.push_back(timedRead());
    }
    // Must come before the iteration's scope ends, since the job refers to `phase`; it also brings
    // the write to its end before the next idle reads.
    testing::waitFor(std::move(replace));
    // The last read may have seen the commit: it does not count as a read during the write.
    if (busy.size() < 2) {
      // One read is dropped below, so at least two are needed to leave a sample for the median.
      state.SkipWithError("the write ended before a read could run beside it");
      return;
    }
    busy.pop_back();
    const double idleMs = median(idle);
    const double busyMs = median(busy);
    idleTotal += idleMs;
    busyTotal += busyMs;
    busyReads += busy.size();
    // SetIterationTime expects seconds, while the measurements are in milliseconds.
    state.SetIterationTime(busyMs / 1000);
  }
  const double iterations = double(state.iterations());
  state.counters["idle_ms"] = idleTotal / iterations;
  state.counters["during_write_ms"] = busyTotal / iterations;
  state.counters["reads_during_write"] = double(busyReads) / iterations;
  // The ratio of the sums, in which the iteration count cancels out: idle medians of 2 and 4 ms
  // with busy ones of 3 and 6 ms give 9 / 6 = 1.5.
  state.counters["vs_idle"] = busyTotal / idleTotal;
}
BENCHMARK(BM_ReadDuringWrite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Runs the event loop until `done()` holds, or for at most `limit`.
template <typename Done>
void processEventsUntil(Done done, std::chrono::milliseconds limit) {
  const auto start = Clock::now();
  while (!done() && Clock::now() - start < limit) {
    // Short rounds of at most about 5 ms let the condition and the limit be looked at again.
    // Running out of time is not reported, so callers must judge by the state they find.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

void BM_AccountDelete(benchmark::State& state) {
  const std::vector<ChannelSource> channels = makeChannels();
  const std::vector<ProgrammeSource> programmes = makeProgrammes();
  double deleteTotal = 0;
  std::size_t reports = 0;
  std::size_t signalCount = 0;
  db::TableSet named;
  int rerunOnce = 0;
  qint64 rowsLeft = 0;
  for (auto _ : state) {
    // A new database for each iteration, because the account is gone after the deletion.
    Bench bench;
    const QString& account = bench.account();
    bench.fill<db::ChannelsTable>(channelCompanions(account, channels));
    bench.fill<db::EpgProgrammesTable>(programmeCompanions(account, programmes));
    // One watcher per table, each counting the table's rows.
    std::vector<std::unique_ptr<db::WatchedQuery<qint64>>> watchers;
    // The tuple's elements serve only for their types: the fold over the pack creates one watcher
    // for each table, taking id and name from the type. The watchers are declared after `bench`
    // and so are destroyed before its database.
    std::apply(
        [&](auto... tables) {
          (watchers.push_back(bench.database().watch({decltype(tables)::id},
                                                     [](db::Reader& reader) {
                                                       return reader.queryInt(
                                                           "SELECT count(*) FROM " +
                                                           db::quoted(decltype(tables)::name));
                                                     })),
           ...);
        },
        db::AllTables{});
    const auto allRan = [&](int runs) {
      return std::all_of(watchers.begin(), watchers.end(),
                         [runs](const auto& watcher) { return watcher->runCount() >= runs; });
    };
    // Each watcher must have its first run behind it before the deletion, so that a second run can
    // be put down to the deletion.
    processEventsUntil([&] { return allRan(1); }, std::chrono::seconds(30));
    // Connected only after the filling and the first runs, and cut off right after the write
    // returns, so the counters hold the changes reported in between.
    const auto connection = QObject::connect(&bench.database(), &ZelvoDatabase::changed,
                                             [&](const std::vector<db::TableChange>& changes) {
                                               ++signalCount;
                                               reports += changes.size();
                                               named |= db::tablesOf(changes);
                                             });

    const auto start = Clock::now();
    bench.write([&](db::Writer& writer) {
      // Only the accounts row is named here; rows_left later tells how many rows remain across all
      // watched tables.
      writer.remove<db::AccountsTable>({"id = ?", {account}});
    });
    const double deleteMs = millisecondsSince(start);

    QObject::disconnect(connection);
    processEventsUntil([&] { return allRan(2); }, std::chrono::seconds(30));
    // Time for a second, unwanted run to show.
    processEventsUntil([] { return false; }, std::chrono::milliseconds(200));
    for (const auto& watcher : watchers) {
      // Exactly two runs means the first one and a single rerun. A watcher that never reran, or
      // ran three times, adds nothing.
      rerunOnce += watcher->runCount() == 2 ? 1 : 0;
      // A watcher without a value adds -1, which sets it apart from a table counted as empty.
      rowsLeft += watcher->value().value_or(-1);
    }
    deleteTotal += deleteMs;
    state.SetIterationTime(deleteMs / 1000);
  }
  const double iterations = double(state.iterations());
  int tablesNamed = 0;
  for (int table = 0; table < db::kTableCount; ++table) {
    tablesNamed += named.contains(db::TableId(table)) ? 1 : 0;
  }
  state.counters["delete_ms"] = deleteTotal / iterations;
  state.counters["change_signals"] = double(signalCount) / iterations;
  state.counters["change_reports"] = double(reports) / iterations;
  // Not divided by the iterations, unlike its neighbours: `named` is the union of the tables
  // reported over the whole benchmark.
  state.counters["tables_named"] = tablesNamed;
  state.counters["watchers_rerun_once"] = rerunOnce / iterations;
  state.counters["rows_left"] = double(rowsLeft) / iterations;
}
BENCHMARK(BM_AccountDelete)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}  // namespace
}  // namespace zelvo
