/*
 * Runs the database against temporary files and checks what its writes store, which table changes
 * it publishes, when watched queries run again and how it closes. Jobs go through helpers that
 * wait for the result, so a test's writes and reads happen in the order written. Watched queries
 * instead depend on the event loop: a test waits for an expected run with waitUntil, and shows
 * that no further run comes by calling settle before it looks at the count again. The pacing of
 * large results is tested on a manual clock, which moves only when a test advances it.
 */
#include "data/db/zelvo_database.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/account_rows.h"
#include "support/database_test.h"
#include "support/file_size_limit.h"
#include "support/local_time.h"
#include "support/temporary_database.h"
#include "support/time/manual_scheduler.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace db {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of TableChange. A change without a kind prints -1 in its place, such as "2:-1" for table 2.
inline void PrintTo(const TableChange& change, std::ostream* out) {
  *out << static_cast<int>(change.table) << ':'
       << (change.kind ? static_cast<int>(*change.kind) : -1);
}

}  // namespace db

namespace {

using db::ChangeKind;
using db::Condition;
using db::TableChange;
using db::TableId;
using db::TableSet;

using testing::localTimeAt;

// Leaves out the status, the default flag, the guide shift and the display host, so that a test
// can see the values an account gets when no one sets them.
AccountsCompanion newAccount(const QString& id) {
  return {.id = id,
          .name = u"Account "_s + id,
          .kind = AccountKind::xtream,
          .createdAt = localTimeAt(1000)};
}

// The account must be stored first, as the foreign key is enforced. Two accounts may each have a
// channel of the same id. Every channel gets sort index 1, so a test that reads in that order sets
// its own.
ChannelsCompanion newChannel(const QString& accountId, const QString& id) {
  return {.accountId = accountId, .id = id, .name = u"Channel "_s + id, .sortIndex = 1};
}

// Fills every table with one row of the account.
void fillAccount(db::Writer& writer, const QString& accountId) {
  writer.insert<db::AccountsTable>(newAccount(accountId));
  testing::fillAccountRows(writer, accountId);
}

// Counts the rows of one table; watched, it re-runs whenever that table changes.
template <db::TableSpec Table>
qint64 countRows(db::Reader& reader) {
  // An instantiation is a plain function of the reader, which lets tests pass its address both to
  // a single read and to a watched query.
  return reader.queryInt("SELECT COUNT(*) FROM " + db::quoted(Table::name));
}

class ZelvoDatabaseTest : public testing::DatabaseTest {
 protected:
  // Everything the database publishes while the recorder lives.
  struct Recorder {
    // The connection belongs to the context member: it ends with the recorder, so the captured
    // pointer is not used afterwards, and the handler runs in the thread that made the recorder.
    explicit Recorder(ZelvoDatabase& database) {
      QObject::connect(
          &database, &ZelvoDatabase::changed, &context,
          [this](const std::vector<TableChange>& changes) { published.push_back(changes); });
    }
    QObject context;
    // One inner list per signal: the outer size counts publications, while an inner list holds the
    // changes published together.
    std::vector<std::vector<TableChange>> published;
  };
  // What the database published for one write.
  std::vector<TableChange> changesOf(auto job) {
    // The recorder has to listen before the job runs, as a signal is not repeated for late
    // listeners. An exception of the job leaves through here without a result, so tests of failing
    // writes keep a recorder of their own.
    Recorder recorder(*database);
    write(std::move(job));
    // One write may publish once or not at all. The empty list returned for silence lets callers
    // compare both outcomes in the same way.
    EXPECT_LE(recorder.published.size(), 1u);
    return recorder.published.empty() ? std::vector<TableChange>() : recorder.published.front();
  }
  // Lets every re-run that is due happen: two turns of the loop, each with a read round trip.
  void settle() {
    // The first processEvents lets a pending re-run start, the empty read takes its turn on the
    // reading thread after it, and the second processEvents delivers the result. Another round
    // catches a run which that delivery set off.
    for (int round = 0; round < 2; ++round) {
      QCoreApplication::processEvents();
      read([](db::Reader&) {});
      QCoreApplication::processEvents();
    }
  }
};

TEST_F(ZelvoDatabaseTest, InsertsAndReadsBackAnAccountWithItsDefaults) {
  write([](db::Writer& writer) { writer.insert<db::AccountsTable>(newAccount(u"a1"_s)); });
  const auto accounts = read([](db::Reader& reader) { return reader.select<db::AccountsTable>(); });
  ASSERT_EQ(accounts.size(), 1);
  const Account& account = accounts.front();
  EXPECT_EQ(account.id, u"a1"_s);
  // None of the values from here to the display host were given on insert. A missing display host
  // has to come back as no value, not as an empty text.
  EXPECT_EQ(account.status, AccountStatus::unknown);
  EXPECT_FALSE(account.isDefault);
  EXPECT_EQ(account.guideShiftMinutes, 0);
  EXPECT_EQ(account.displayHost, std::nullopt);
  EXPECT_EQ(account.createdAt, localTimeAt(1000));
}

// On a conflict the update companion's values are written, only its present fields, and the
// insert's values when none is given.
TEST_F(ZelvoDatabaseTest, AnUpsertWritesTheUpdatesValuesOnAConflict) {
  // The sort order is given only here and the last use only in the update, so the stored row tells
  // which of the two companions wrote it.
  const AccountsCompanion insert{.id = u"a1"_s,
                                 .name = u"InsertName"_s,
                                 .kind = AccountKind::xtream,
                                 .sortOrder = 5,
                                 .createdAt = localTimeAt(1000)};
  const AccountsCompanion update{.name = u"UpdateName"_s, .lastUsedAt = localTimeAt(2000)};
  const auto stored = [&] {
    return read([](db::Reader& reader) { return reader.select<db::AccountsTable>(); });
  };

  // The table is still empty, so nothing conflicts: the insert's name is stored and the update's
  // values, the last use among them, are ignored.
  write([&](db::Writer& writer) { writer.upsert<db::AccountsTable>(insert, update); });
  ASSERT_EQ(stored().size(), 1);
  EXPECT_EQ(stored().front().name, u"InsertName"_s);
  EXPECT_EQ(stored().front().lastUsedAt, std::nullopt);

  // The same call now meets the stored id and takes the other path, replacing the name and the
  // last use. The sort order is missing from the update and keeps its 5.
  write([&](db::Writer& writer) { writer.upsert<db::AccountsTable>(insert, update); });
  EXPECT_EQ(stored().front().name, u"UpdateName"_s);
  EXPECT_EQ(stored().front().lastUsedAt, localTimeAt(2000));
  EXPECT_EQ(stored().front().sortOrder, 5);

  // Without an update companion the insert's own present fields overwrite the row, so the kind
  // moves from xtream to m3u.
  write([&](db::Writer& writer) {
    writer.upsert<db::AccountsTable>({.id = u"a1"_s,
                                      .name = u"Again"_s,
                                      .kind = AccountKind::m3u,
                                      .createdAt = localTimeAt(3000)});
  });
  EXPECT_EQ(stored().front().name, u"Again"_s);
  EXPECT_EQ(stored().front().kind, AccountKind::m3u);
  // This insert names no sort order, so the conflict leaves the stored 5 alone instead of putting
  // a default back.
  EXPECT_EQ(stored().front().sortOrder, 5);
}

TEST_F(ZelvoDatabaseTest, ReportsWritesByTheirRules) {
  write([](db::Writer& writer) { writer.insert<db::AccountsTable>(newAccount(u"a"_s)); });
  const std::vector<TableChange> insert{{TableId::channels, ChangeKind::insert}};

  EXPECT_EQ(changesOf([](db::Writer& writer) {
              writer.insert<db::ChannelsTable>(newChannel(u"a"_s, u"1"_s));
            }),
            insert);
  // The channel exists already, so this insert stores nothing, yet it reports the same change as
  // the one before. A listener may therefore hear of an insert that left the table as it was.
  EXPECT_EQ(changesOf([](db::Writer& writer) {
              writer.insert<db::ChannelsTable>(newChannel(u"a"_s, u"1"_s),
                                               db::InsertMode::orIgnore);
            }),
            insert)
      << "an insert reports even when it skipped its row";
  EXPECT_EQ(
      changesOf([](db::Writer& writer) {
        writer.update<db::ChannelsTable>({.name = u"Renamed"_s}, Condition{"id = ?", {u"1"_s}});
      }),
      (std::vector<TableChange>{{TableId::channels, ChangeKind::update}}));
  // Both statements run in one job, so the empty result covers the update and the delete together.
  EXPECT_TRUE(
      changesOf([](db::Writer& writer) {
        writer.update<db::ChannelsTable>({.name = u"x"_s}, Condition{"id = ?", {u"missing"_s}});
        writer.remove<db::ChannelsTable>(Condition{"id = ?", {u"missing"_s}});
      }).empty())
      << "updates and deletes that change no row report nothing";
  // The renamed channel is still stored, so this statement does change a row. Its silence means
  // that watchers do not learn of raw writes.
  EXPECT_TRUE(changesOf([](db::Writer& writer) {
                writer.execute("UPDATE channels SET name = 'raw'");
              }).empty())
      << "raw statements report nothing";
}

TEST_F(ZelvoDatabaseTest, ATransactionReportsWhenItCommitsAndNothingWhenItRollsBack) {
  write([](db::Writer& writer) { writer.insert<db::AccountsTable>(newAccount(u"a"_s)); });
  // Both changes arrive in one publication and in the order of their statements. They are reported
  // although together they leave the table as it was, since the second removes what the first
  // added.
  EXPECT_EQ(changesOf([](db::Writer& writer) {
              writer.transaction([&] {
                writer.insert<db::ChannelsTable>(newChannel(u"a"_s, u"1"_s));
                writer.remove<db::ChannelsTable>(Condition{"id = ?", {u"1"_s}});
              });
            }),
            (std::vector<TableChange>{{TableId::channels, ChangeKind::insert},
                                      {TableId::channels, ChangeKind::remove}}));

  // The exception would leave changesOf before it could return anything, so the recorder is used
  // directly here.
  Recorder recorder(*database);
  EXPECT_THROW(write([](db::Writer& writer) {
                 writer.transaction([&] {
                   writer.insert<db::ChannelsTable>(newChannel(u"a"_s, u"2"_s));
                   throw std::runtime_error("abandoned");
                 });
               }),
               std::runtime_error);
  EXPECT_TRUE(recorder.published.empty());
  // Channel 1 was removed in the committed transaction and channel 2 went with the rollback, which
  // leaves none.
  EXPECT_EQ(read(&countRows<db::ChannelsTable>), 0);
}

TEST_F(ZelvoDatabaseTest, AJobThatFailsStillReportsTheWritesItMade) {
  Recorder recorder(*database);
  // The two inserts are not wrapped in a transaction, so the account stays stored when the channel
  // fails. Its change must still be published, or watchers of accounts would miss a row that is
  // there.
  EXPECT_THROW(write([](db::Writer& writer) {
                 writer.insert<db::AccountsTable>(newAccount(u"a"_s));
                 writer.insert<db::ChannelsTable>(newChannel(u"no-such-account"_s, u"1"_s));
               }),
               sqlite::Error)
      << "the foreign key is enforced";
  ASSERT_EQ(recorder.published.size(), 1u);
  EXPECT_EQ(recorder.published.front(),
            (std::vector<TableChange>{{TableId::accounts, ChangeKind::insert}}));
}

// The pages of a write that runs out of disk space stay in the write-ahead log, which would keep
// the disk full: the log is emptied once the write has failed.
TEST_F(ZelvoDatabaseTest, AWriteThatRunsOutOfSpaceGivesTheLogsSpaceBack) {
  // The account is stored before the limit applies, so that the channels below fail for lack of
  // space and not for lack of their account.
  write([](db::Writer& writer) { writer.insert<db::AccountsTable>(newAccount(u"a"_s)); });
  // SQLite keeps its write-ahead log beside the database file, under the same name with this
  // ending.
  const QString log = database.path() + u"-wal"_s;
  {
    // The limit is 1,048,576 bytes, while the 4000 names of 1000 characters alone need about
    // 4,000,000, so the transaction cannot fit. It lasts to the end of the block, which keeps it
    // off the write that follows.
    const testing::FileSizeLimit fullDisk(1024 * 1024);
    EXPECT_THROW(write([](db::Writer& writer) {
                   writer.transaction([&writer] {
                     for (int index = 0; index < 4000; ++index) {
                       writer.insert<db::ChannelsTable>({.accountId = u"a"_s,
                                                         .id = QString::number(index),
                                                         .name = QString(1000, u'x'),
                                                         .sortIndex = index});
                     }
                   });
                 }),
                 sqlite::Error);
    // Measured while the limit is still in force: the log has to be emptied without any room to
    // write more.
    EXPECT_EQ(QFileInfo(log).size(), 0);
  }

  // The connection must still work after the failure. The count of one channel also shows that
  // none of the 4000 rows stayed behind.
  write([](db::Writer& writer) { writer.insert<db::ChannelsTable>(newChannel(u"a"_s, u"1"_s)); });
  EXPECT_EQ(read(&countRows<db::AccountsTable>), 1);
  EXPECT_EQ(read(&countRows<db::ChannelsTable>), 1);
}

TEST_F(ZelvoDatabaseTest, DeletingAnAccountEmptiesItsRowsAndReRunsEveryWatcherOnce) {
  write([](db::Writer& writer) {
    fillAccount(writer, u"a"_s);
    fillAccount(writer, u"b"_s);
  });
  using Watcher = std::unique_ptr<db::WatchedQuery<qint64>>;
  // Each table needs its watcher in this list: an entry left out would be a null pointer in the
  // array, which allRan dereferences.
  const std::array<Watcher, db::kTableCount> watchers{
      database->watch({TableId::accounts}, &countRows<db::AccountsTable>),
      database->watch({TableId::categories}, &countRows<db::CategoriesTable>),
      database->watch({TableId::channels}, &countRows<db::ChannelsTable>),
      database->watch({TableId::movies}, &countRows<db::MoviesTable>),
      database->watch({TableId::series}, &countRows<db::SeriesTable>),
      database->watch({TableId::episodes}, &countRows<db::EpisodesTable>),
      database->watch({TableId::favorites}, &countRows<db::FavoritesTable>),
      database->watch({TableId::watch_progress}, &countRows<db::WatchProgressEntriesTable>),
      database->watch({TableId::epg_programmes}, &countRows<db::EpgProgrammesTable>),
      database->watch({TableId::content_locks}, &countRows<db::ContentLocksTable>),
  };
  // Compares for equality, so a watcher that has run too often fails the check just as one that
  // has not run yet.
  const auto allRan = [&](int runs) {
    return std::all_of(watchers.begin(), watchers.end(),
                       [runs](const Watcher& watcher) { return watcher->runCount() == runs; });
  };
  // The first runs have to be over before the delete, or a late first run could pass for the
  // re-run. Each count is then 2, one row for each account.
  ASSERT_TRUE(testing::waitUntil([&] { return allRan(1); }));
  for (const Watcher& watcher : watchers) {
    EXPECT_EQ(watcher->value(), 2);
  }

  // The job deletes from accounts alone, and the account's rows in the other nine tables go with
  // it. The report has to name those tables too, or their watchers would keep counting rows that
  // are gone.
  const auto changes = changesOf([](db::Writer& writer) {
    writer.remove<db::AccountsTable>(Condition{"id = ?", {u"a"_s}});
  });
  EXPECT_EQ(changes.size(), 10u);
  TableSet everyTable;
  // The cast relies on the table ids running from 0 to kTableCount - 1 without a gap. Ten changes
  // that cover all ten tables also mean that no table is reported twice.
  for (int table = 0; table < db::kTableCount; ++table) {
    everyTable.insert(static_cast<TableId>(table));
  }
  EXPECT_EQ(db::tablesOf(changes), everyTable);
  ASSERT_TRUE(testing::waitUntil([&] { return allRan(2); }));
  // The wait above ends as soon as the second runs are in. Settling gives a surplus third run the
  // time to show itself before the count is checked again.
  settle();
  EXPECT_TRUE(allRan(2)) << "each watcher re-runs exactly once";
  for (const Watcher& watcher : watchers) {
    EXPECT_EQ(watcher->value(), 1);
  }

  EXPECT_TRUE(changesOf([](db::Writer& writer) {
                writer.remove<db::AccountsTable>(Condition{"id = ?", {u"no-such-account"_s}});
              }).empty());
  settle();
  EXPECT_TRUE(allRan(2)) << "deleting an unknown account re-runs nothing";
}

TEST_F(ZelvoDatabaseTest, AWatcherRunsOncePerTurnHoweverManyChangesArrive) {
  write([](db::Writer& writer) { writer.insert<db::AccountsTable>(newAccount(u"a"_s)); });
  auto watcher = database->watch({TableId::channels}, &countRows<db::ChannelsTable>);
  ASSERT_TRUE(testing::waitUntil([&] { return watcher->runCount() == 1; }));

  // The signal is emitted by hand, without a write, so that several changes surely arrive before
  // the event loop turns. Five reports then raise the run count from 1 to 2, not to 6.
  const std::vector<TableChange> channelInsert{{TableId::channels, ChangeKind::insert}};
  for (int report = 0; report < 5; ++report) {
    Q_EMIT database->changed(channelInsert);
  }
  Q_EMIT database->changed({{TableId::movies, ChangeKind::insert}});  // not read: ignored
  ASSERT_TRUE(testing::waitUntil([&] { return watcher->runCount() == 2; }));
  settle();
  EXPECT_EQ(watcher->runCount(), 2);
}

TEST_F(ZelvoDatabaseTest, AWatcherDestroyedBeforeItsResultGetsNothing) {
  int heard = 0;
  {
    // The block ends without waiting for the result, so the watcher goes while its read may still
    // be under way. The settle that follows lets the result arrive with no one left to take it.
    auto watcher = database->watch({TableId::accounts}, &countRows<db::AccountsTable>);
    QObject::connect(watcher.get(), &ObservableBase::changed, [&] { ++heard; });
    QCoreApplication::processEvents();  // the first run starts on the reading thread
  }
  settle();
  EXPECT_EQ(heard, 0);
}

// A write that leaves a watcher's rows as they were runs it again, and the run, which compares
// the rows where it reads them, tells no one and keeps the result it had.
TEST_F(ZelvoDatabaseTest, ARunThatFindsTheSameRowsTellsNoOne) {
  write([](db::Writer& writer) {
    writer.insert<db::AccountsTable>(newAccount(u"a"_s));
    writer.insert<db::AccountsTable>(newAccount(u"b"_s));
    writer.insert<db::ChannelsTable>(newChannel(u"a"_s, u"1"_s));
  });
  // The query reads one account, but a watch is tied to whole tables: a channel written for
  // account b runs it again as well.
  auto watcher = database->watch({TableId::channels}, [](db::Reader& reader) {
    return reader.select<db::ChannelsTable>("WHERE account_id = ?", {u"a"_s});
  });
  int heard = 0;
  QObject::connect(watcher.get(), &ObservableBase::changed, [&] { ++heard; });
  ASSERT_TRUE(testing::waitUntil([&] { return watcher->runCount() == 1; }));
  // A copied QList shares its data with the original until one of them is modified, so this copy
  // can later prove that the watcher still holds the same list. It must stay unmodified for that.
  const QList<Channel> first = *watcher->value();

  write([](db::Writer& writer) { writer.insert<db::ChannelsTable>(newChannel(u"b"_s, u"1"_s)); });
  ASSERT_TRUE(testing::waitUntil([&] { return watcher->runCount() == 2; }));
  // The one signal heard is that of the first run; the second run raised only the run count.
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(watcher->value()->isSharedWith(first)) << "the result it had, not an equal copy";

  write([](db::Writer& writer) { writer.insert<db::ChannelsTable>(newChannel(u"a"_s, u"2"_s)); });
  ASSERT_TRUE(testing::waitUntil([&] { return watcher->runCount() == 3; }));
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(watcher->value()->size(), 2);
}

// A database whose watched queries take three rows or more as a large result, on a manual
// scheduler, with account "a" and a channel list of it watched.
class LargeResultTest : public ::testing::Test {
 protected:
  // Time on the manual scheduler, so the tests wait none of it for real.
  static constexpr std::chrono::milliseconds kInterval{1000};

  // The constructor's body runs after all members are set up, so it can already write to the
  // database declared at the end of the class.
  LargeResultTest() {
    write([](db::Writer& writer) {
      writer.insert<db::AccountsTable>(newAccount(u"a"_s));
      writer.insert<db::AccountsTable>(newAccount(u"b"_s));
    });
  }

  template <typename Job>
  void write(Job job) {
    // Blocks until the job is done and passes its exception on, so a write's rows are stored when
    // the next line of a test runs.
    testing::waitFor(database->write(std::move(job)));
  }
  // Adds the account's channels `first` to `first + count - 1`.
  void addChannels(const QString& accountId, int first, int count = 1) {
    // Captures by copy, since the job runs outside this call. One call is one write: (a, 0, 3)
    // adds channels 0, 1 and 2 in a single job, while (a, 3) adds channel 3 alone.
    write([=](db::Writer& writer) {
      for (int number = first; number < first + count; ++number) {
        writer.insert<db::ChannelsTable>(newChannel(accountId, QString::number(number)));
      }
    });
  }
  // The account's channels, watched.
  std::unique_ptr<db::WatchedQuery<QList<Channel>>> channelsOf(const QString& accountId) {
    // The query keeps its own copy of the account id, because it runs again long after this
    // function has returned.
    return database->watch({TableId::channels}, [accountId](db::Reader& reader) {
      return reader.select<db::ChannelsTable>("WHERE account_id = ?", {accountId});
    });
  }
  // Lets every run that is due without moving time finish: turns of the loop around reads.
  void settle() {
    for (int round = 0; round < 3; ++round) {
      QCoreApplication::processEvents();
      testing::waitFor(database->read([](db::Reader&) {}));
    }
    QCoreApplication::processEvents();
  }

  // Declared before the database, which takes it in its settings and so needs it to exist first.
  std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
  // With a threshold of 3 rows, the three channels the tests start with already make a large
  // result.
  testing::TemporaryDatabase database{
      db::LargeResults{.scheduler = scheduler, .interval = kInterval, .rows = 3}};
};

// A sync writes a large list's table in many transactions: the list runs again at most once per
// interval, each time with the rows written by then, and once after the last write, so that it
// ends on every row.
TEST_F(LargeResultTest, ALargeListRunsAtMostOncePerIntervalWhileWritesKeepArriving) {
  addChannels(u"a"_s, 0, 3);
  const auto list = channelsOf(u"a"_s);
  std::vector<std::chrono::milliseconds> shown;
  // Notes the manual time of every change the list announces, from which the gaps between them are
  // checked at the end.
  QObject::connect(list.get(), &ObservableBase::changed,
                   [&] { shown.push_back(scheduler->elapsed()); });
  ASSERT_TRUE(testing::waitUntil([&] { return list->runCount() == 1; }));

  // Forty writes 100 ms apart cover 4000 ms, or four intervals.
  constexpr int kWrites = 40;
  constexpr std::chrono::milliseconds kBetweenWrites{100};
  for (int write = 0; write < kWrites; ++write) {
    addChannels(u"a"_s, 3 + write);
    scheduler->advance(kBetweenWrites);
    // Lets a run that the advance released finish at this point of the manual time, before the
    // next write changes the rows it would read.
    settle();
  }
  EXPECT_GE(list->runCount(), 3) << "the list moved on while the writes went on";
  // The last write may still be held back, by one interval at the most, so moving on by that much
  // must bring it out.
  scheduler->advance(kInterval);
  ASSERT_TRUE(testing::waitUntil([&] { return list->value()->size() == 3 + kWrites; }))
      << "the end state shows";
  const int runs = list->runCount();
  // The bound is 1 + 4000 / 1000 + 1 = 6: the first run, one for each interval of writes and one
  // for the last state. Without pacing, the forty writes could cause up to forty more runs.
  EXPECT_LE(runs, 1 + (kWrites * kBetweenWrites) / kInterval + 1);
  for (std::size_t index = 1; index < shown.size(); ++index) {
    EXPECT_GE(shown[index] - shown[index - 1], kInterval) << "list " << index;
  }
  // Ten quiet intervals would bring out a run that is still scheduled or one that repeats itself.
  scheduler->advance(10 * kInterval);
  settle();
  EXPECT_EQ(list->runCount(), runs) << "nothing is owed once the writes stop";
}

// The best rated few of a catalogue read the whole of it: paced like a large list, the short
// result runs at most once per interval during a sync's writes and ends on the last state.
TEST_F(LargeResultTest, AShortResultPacedLikeALargeOneRunsAtMostOncePerInterval) {
  addChannels(u"a"_s, 0, 3);
  // The result is a single number, far from the row threshold, so only the pacing passed here
  // makes it wait.
  const auto count =
      database->watch({TableId::channels}, &countRows<db::ChannelsTable>, db::Pacing::everyResult);
  ASSERT_TRUE(testing::waitUntil([&] { return count->runCount() == 1; }));

  constexpr int kWrites = 40;
  for (int write = 0; write < kWrites; ++write) {
    addChannels(u"a"_s, 3 + write);
    scheduler->advance(std::chrono::milliseconds(100));
    settle();
  }
  scheduler->advance(kInterval);
  ASSERT_TRUE(testing::waitUntil([&] { return count->value() == 3 + kWrites; }));
  // The writes again cover 40 * 100 ms = 4000 ms, so 4 intervals lie between the first run and the
  // last.
  EXPECT_LE(count->runCount(), 1 + 4 + 1) << "one run per interval of writes, and the last";
}

// Runs wait only while writes keep arriving after a large result: the first write after a quiet
// interval runs the list at once, and a query of a small result runs after every write.
TEST_F(LargeResultTest, AWriteAfterAQuietIntervalOrToASmallResultShowsAtOnce) {
  addChannels(u"a"_s, 0, 3);
  const auto large = channelsOf(u"a"_s);
  // Watches the same table as the list but with the usual pacing, where a single number counts as
  // a small result and is not held back.
  const auto small = database->watch({TableId::channels}, &countRows<db::ChannelsTable>);
  ASSERT_TRUE(testing::waitUntil([&] { return large->runCount() == 1 && small->runCount() == 1; }));
  // Puts a full interval behind the list's first run, so that the next write finds it free to run
  // at once.
  scheduler->advance(kInterval);

  addChannels(u"a"_s, 3);
  ASSERT_TRUE(testing::waitUntil([&] { return large->value()->size() == 4; }))
      << "no time passes: the run is not held back";
  // These channels belong to account b, so the count grows to 5, 6 and 7 without time moving,
  // while the list of account a keeps its 4 rows.
  for (int number = 1; number <= 3; ++number) {
    addChannels(u"b"_s, number);
    ASSERT_TRUE(testing::waitUntil([&] { return small->value() == 4 + number; }));
  }
  // No time has passed since the list showed its fourth row, so this write falls inside the
  // interval and has to wait.
  addChannels(u"a"_s, 4);
  settle();
  EXPECT_EQ(large->value()->size(), 4) << "a write within the interval waits";
  // Stops at 999 ms, one short of the interval, where the list must still be waiting. The last
  // millisecond then releases it at exactly 1000.
  scheduler->advance(kInterval - std::chrono::milliseconds(1));
  settle();
  EXPECT_EQ(large->value()->size(), 4);
  scheduler->advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(testing::waitUntil([&] { return large->value()->size() == 5; }));
}

TEST_F(ZelvoDatabaseTest, KeepsTextsOfAnyScriptExactly) {
  // The index of a name serves as its channel's id and sort index, so the rows read back in the
  // same order and the empty name is found at position 3.
  const QStringList names{u"قناة الجزيرة"_s, u"Čeština ß"_s, u"📺 Live 🎬"_s, u""_s,
                          u"it's \"quoted\""_s};
  write([&names](db::Writer& writer) {
    writer.insert<db::AccountsTable>(newAccount(u"a"_s));
    for (int index = 0; index < names.size(); ++index) {
      writer.insert<db::ChannelsTable>({.accountId = u"a"_s,
                                        .id = QString::number(index),
                                        .name = names[index],
                                        .sortIndex = index});
    }
  });
  const auto channels = read(
      [](db::Reader& reader) { return reader.select<db::ChannelsTable>("ORDER BY sort_index"); });
  QStringList stored;
  for (const Channel& channel : channels) {
    stored << channel.name;
  }
  EXPECT_EQ(stored, names);
  // Comparing the lists cannot show this, as a null QString equals an empty one.
  EXPECT_FALSE(channels[3].name.isNull()) << "an empty name stays text, not NULL";
}

TEST_F(ZelvoDatabaseTest, AFailedReadLeavesLaterReadsCurrent) {
  write([](db::Writer& writer) {
    // Written as raw SQL because a companion takes only real kinds. The row is stored, and the
    // failure comes when it is read, since 'Xtream' is not a kind the reader accepts.
    writer.execute(
        "INSERT INTO accounts (id, name, kind, created_at) VALUES ('a', 'A', 'Xtream', 0)");
  });
  EXPECT_THROW(read([](db::Reader& reader) { return reader.select<db::AccountsTable>(); }),
               db::InvalidRowError);
  write([](db::Writer& writer) {
    writer.insert<db::ContentLocksTable>(
        {.accountId = u"a"_s, .kind = LockKind::channel, .itemId = u"l1"_s});
  });
  // A statement left open by the failed read would hold the reading connection to its old view of
  // the file, and this count would miss the lock written since.
  EXPECT_EQ(read(&countRows<db::ContentLocksTable>), 1);
}

TEST_F(ZelvoDatabaseTest, ABulkInsertWithOneBadRowWritesAndReportsNothing) {
  write([](db::Writer& writer) { writer.insert<db::AccountsTable>(newAccount(u"a"_s)); });
  Recorder recorder(*database);
  EXPECT_THROW(write([](db::Writer& writer) {
                 // The first channel is complete, while the second has neither name nor sort
                 // index. The good row must not stay behind, nor may its insert be reported.
                 writer.insertAll<db::ChannelsTable>(
                     {newChannel(u"a"_s, u"1"_s), {.accountId = u"a"_s, .id = u"2"_s}});
               }),
               db::InvalidDataError);
  EXPECT_TRUE(recorder.published.empty());
  EXPECT_EQ(read(&countRows<db::ChannelsTable>), 0);
}

// However many statements pass through the bounded cache, one that is lent out stays usable until
// its use ends, and its text used again meanwhile gets a statement of its own.
TEST_F(ZelvoDatabaseTest, TheStatementCacheIsBoundedAndNeverTakesAStatementInUse) {
  struct Seen {
    std::vector<qint64> outer;
    std::vector<qint64> middle;
    std::vector<qint64> again;
    qint64 prepared = 0;
  };
  const Seen seen = write([](db::Writer& writer) {
    const std::string outer = "SELECT column1 FROM (VALUES (1), (2), (3))";
    const std::string middle = "SELECT column1 FROM (VALUES (10), (20))";
    Seen found;
    writer.transaction([&] {
      // The outer statement is in use for as long as its callback runs, and everything nested
      // below happens between two of its rows.
      writer.query(outer, {}, [&](const sqlite::Statement& row) {
        found.outer.push_back(row.columnInt(0));
        // If its statement were reset during the callback, the outer query could begin again at
        // its first row without end. Throwing on a fourth row turns that into a failed test
        // instead of a hang.
        if (found.outer.size() > 3) {
          throw std::logic_error("the outer query started over");
        }
        writer.query(middle, {}, [&](const sqlite::Statement& inner) {
          found.middle.push_back(inner.columnInt(0));
          // Each number makes a new SQL text. Twice as many texts as the cache holds push out
          // whatever may be pushed out, while the outer and the middle statement are both in use.
          for (std::size_t n = 0; n < 2 * sqlite::Connection::kCachedStatements; ++n) {
            writer.queryInt("SELECT " + std::to_string(n));
          }
          // The same text as the outer query, which is still between rows. Sharing its statement
          // would rewind the outer one.
          writer.query(outer, {}, [&](const sqlite::Statement& again) {
            found.again.push_back(again.columnInt(0));
          });
        });
      });
    });
    // The sqlite_stmt table lists the prepared statements of the connection. Counting them after
    // all loops have ended shows that the extra ones were given up again.
    found.prepared = writer.queryInt("SELECT count(*) FROM sqlite_stmt");
    return found;
  });
  EXPECT_EQ(seen.outer, (std::vector<qint64>{1, 2, 3}));
  // The middle query gives its two rows once for each of the three outer rows. The innermost runs
  // for each of those 3 * 2 = 6 rows, hence the six rounds below.
  EXPECT_EQ(seen.middle, (std::vector<qint64>{10, 20, 10, 20, 10, 20}));
  std::vector<qint64> again;
  for (int round = 0; round < 6; ++round) {
    again.insert(again.end(), {1, 2, 3});
  }
  EXPECT_EQ(seen.again, again);
  EXPECT_EQ(seen.prepared, qint64(sqlite::Connection::kCachedStatements));
}

TEST_F(ZelvoDatabaseTest, SizeIsPageCountTimesPageSize) {
  const qint64 size = testing::waitFor(database->sizeInBytes());
  // As an example, 20 pages of 4096 bytes make 81920.
  const qint64 expected = read([](db::Reader& reader) {
    return reader.queryInt("PRAGMA page_count") * reader.queryInt("PRAGMA page_size");
  });
  EXPECT_GT(size, 0);
  EXPECT_EQ(size, expected);
}

TEST_F(ZelvoDatabaseTest, AClosedDatabaseFailsEveryStatement) {
  write([](db::Writer& writer) { writer.insert<db::AccountsTable>(newAccount(u"a"_s)); });
  testing::waitFor(database->close());
  EXPECT_THROW(read(&countRows<db::AccountsTable>), db::DatabaseClosedError);
  // The job is empty, so the error comes from the closed database itself and not from a statement
  // that failed.
  EXPECT_THROW(write([](db::Writer&) {}), db::DatabaseClosedError);
}

// The program may drop its database while the first statement still opens the file (the
// container going away at exit): the read then fails as closed, and a write sent before is stored.
TEST(ZelvoDatabaseLifetimeTest, DestroyedWhileTheFirstStatementOpensTheFile) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(u"zelvo.sqlite"_s);
  auto database = std::make_unique<ZelvoDatabase>(path, folder.path());
  // A QCoro task starts when it is called, so the read, the write and the close are all under way,
  // in this order, before anything is awaited.
  QCoro::Task<qint64> reading = database->read(&countRows<db::AccountsTable>);
  QCoro::Task<> writing = database->write(
      [](db::Writer& writer) { writer.insert<db::AccountsTable>(newAccount(u"a"_s)); });
  QCoro::Task<> closing = database->close();
  // No result has been waited for yet. The tasks live outside the database and must still complete
  // after it is gone.
  database.reset();

  EXPECT_THROW(testing::waitFor(std::move(reading)), db::DatabaseClosedError);
  testing::waitFor(std::move(writing));
  testing::waitFor(std::move(closing));
  // Opened only after all three tasks have ended, the close included. The count of 1 then shows
  // that the write reached the file.
  ZelvoDatabase reopened(path, folder.path());
  EXPECT_EQ(testing::waitFor(reopened.read(&countRows<db::AccountsTable>)), 1);
}

}  // namespace
}  // namespace zelvo
