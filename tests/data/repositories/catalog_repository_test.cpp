/*
 * Checks CatalogRepository from the outside, against an SQLite database file in a temporary folder
 * and a local HTTP server. The base fixture stores two accounts, one of them an Xtream login and
 * the other a playlist, and derived fixtures add channels, movies, series and episodes before the
 * test body runs. Tests change rows through the same database object the catalog holds, then read
 * either a watch, whose run count tells a fresh result from an old one, or a task awaited to its
 * end. Lists are mostly reduced to their ids, so one comparison covers membership, order and
 * duplicates.
 */
#include "data/repositories/catalog_repository.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/failure/failure.h"
#include "data/core/http_client.h"
#include "data/credentials/credential_store.h"
#include "data/credentials/memory_secret_store.h"
#include "data/db/zelvo_database.h"
#include "support/failure_summary.h"
#include "support/http_test_server.h"
#include "support/qstring_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

// GoogleTest finds PrintTo by argument-dependent lookup, which does not look into an unnamed
// namespace, so this stands in zelvo itself and not among the helpers below.
inline void PrintTo(const ResolvedStream& stream, std::ostream* out) {
  *out << stream.url.toStdString();
  for (const auto& [name, value] : stream.headers) {
    *out << " | " << name.toStdString() << ": " << value.toStdString();
  }
}

namespace {

using testing::failureOf;
using testing::HttpTestServer;
using testing::Response;
using Ids = std::vector<std::string>;

// The ids of the two accounts. SetUp also uses them as the accounts' names and derives the account
// kind from them.
const QString kXtream = u"x"_s;
const QString kPlaylist = u"p"_s;

template <typename Result>
using Watch = CatalogRepository::Watch<Result>;

// Keeps the rows' order and any repeated id, so comparing two Ids fails on a wrong order or a row
// listed twice as well as on a missing one.
template <typename Row>
Ids idsOf(const QList<Row>& rows) {
  Ids ids;
  for (const Row& row : rows) {
    // Episodes from the catalog give their id through utf8(), the other rows through
    // toStdString(). The choice is made at compile time, so the branch that does not fit the row
    // type is dropped.
    if constexpr (std::is_same_v<Row, CatalogEpisode>) {
      ids.push_back(std::string(row.id.utf8()));
    } else {
      ids.push_back(row.id.toStdString());
    }
  }
  return ids;
}

// An absent row becomes an empty list, so "nothing found" is written as {} in the case tables,
// just like an empty result.
template <typename Row>
Ids idsOf(const std::optional<Row>& row) {
  return row ? Ids{row->id.toStdString()} : Ids{};
}

// The result of the watch's next run after `runs` runs; with 0, its first result.
template <typename Result>
Result resultAfter(const Watch<Result>& watch, int runs = 0) {
  // Waiting for the count to pass `runs` keeps a test from reading the result from before its own
  // write: after one write, resultAfter(watch, 1) returns only once a second run is done.
  EXPECT_TRUE(testing::waitUntil([&] { return watch->runCount() > runs; }));
  // A run that failed also counts as a run; rethrowing its error makes the test fail with the
  // cause instead of reading a value.
  if (watch->error()) {
    std::rethrow_exception(watch->error());
  }
  return watch->value().value();
}

template <typename T>
T await(QCoro::Task<T> task) {
  return testing::waitFor(std::move(task));
}

QDateTime at(qint64 seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds);
}

// A series details answer: series "s1" named "Remote" with episodes e1 (S1 E2), e2 (S1 E1) and
// `extra` (S2 E1).
QByteArray seriesAnswer(const QString& extra = u"e3"_s) {
  // e1 is listed before e2 although its episode number is higher, so the expected order e2, e1, e3
  // can only come from sorting by number. `extra` goes into the JSON as it is and so must need no
  // escaping.
  return (uR"({"info":{"name":"Remote","cast":"Ann"},"episodes":{"1":[)"
          uR"({"id":"e1","episode_num":2,"title":"Two","container_extension":"mkv"},)"
          uR"({"id":"e2","episode_num":1,"title":"One"}],)"
          uR"("2":[{"id":")"_s +
          extra + uR"(","episode_num":1,"title":"Three"}]}})"_s)
      .toUtf8();
}

// GoogleTest builds a new fixture object for every test, so rows, credentials, routes and counted
// requests do not carry over from one test to the next.
class CatalogRepositoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write([](db::Writer& writer) {
      for (const QString& id : {kXtream, kPlaylist}) {
        writer.insert<db::AccountsTable>(
            {.id = id,
             .name = id,
             .kind = id == kXtream ? AccountKind::xtream : AccountKind::m3u,
             .createdAt = at(0)});
      }
    });
    // The space and the ampersand are there for the stream tests, which expect them
    // percent-encoded in the path as user%20name and pa%26ss.
    await(credentials->save(
        kXtream, XtreamCredentials(server.url().toString(), u"user name"_s, u"pa&ss"_s)));
    // This account has a list address but no server login, so a row of it without a stored address
    // cannot be given one; the failing stream tests build on that.
    await(credentials->save(kPlaylist, PlaylistCredentials(u"http://127.0.0.1/list.m3u"_s)));
  }

  // Returns only when the write has finished, so a read that follows sees its rows. Each call is a
  // write of its own; changes that a watch should see together belong in one job.
  template <typename Job>
  void write(Job job) {
    testing::waitFor(database->write(std::move(job)));
  }

  // An empty name falls back to the id, which suits tests that look only at ids. The job captures
  // by value and so holds its own copies of the arguments.
  void addChannel(const QString& accountId, const QString& id, qint64 sortIndex,
                  std::optional<QString> categoryId = {}, const QString& name = {}) {
    write([=](db::Writer& writer) {
      writer.insert<db::ChannelsTable>({.accountId = accountId,
                                        .id = id,
                                        .name = name.isEmpty() ? id : name,
                                        .categoryId = categoryId,
                                        .sortIndex = sortIndex});
    });
  }

  void addEpisode(const QString& accountId, const QString& id, const QString& seriesId,
                  qint64 season, qint64 episode) {
    write([=](db::Writer& writer) {
      writer.insert<db::EpisodesTable>({.accountId = accountId,
                                        .id = id,
                                        .seriesId = seriesId,
                                        .season = season,
                                        .episode = episode,
                                        .title = u"Episode "_s + id,
                                        .streamUrl = u"http://h/"_s + id});
    });
  }

  // The account's stored episodes as (series id, episode id), by series then episode id.
  std::vector<std::pair<std::string, std::string>> storedEpisodes(const QString& accountId) {
    // Reads the table directly and not through the catalog, so the stored rows are checked
    // independently of the repository's own reading code.
    auto reading = database->read([accountId](db::Reader& reader) {
      std::vector<std::pair<std::string, std::string>> rows;
      for (const Episode& row : reader.select<db::EpisodesTable>(
               "WHERE account_id = ? ORDER BY series_id, id", {accountId})) {
        rows.emplace_back(row.seriesId.toStdString(), row.id.toStdString());
      }
      return rows;
    });
    return testing::waitFor(std::move(reading));
  }

  // The expected start of built stream addresses, put together by hand from the port so that it is
  // compared as plain text.
  QString xtreamServer() const { return u"http://127.0.0.1:"_s + QString::number(server.port()); }

  HttpTestServer server;
  // Members are destroyed in reverse order: the catalog goes first and the folder after it, so the
  // fixture lets go of its database before the folder is removed. Keep the folder declared above
  // the database.
  QTemporaryDir folder;
  std::shared_ptr<ZelvoDatabase> database =
      std::make_shared<ZelvoDatabase>(folder.filePath(u"zelvo.sqlite"_s), folder.path());
  // The catalog is given this same store, which is how credentials saved in SetUp reach it.
  std::shared_ptr<CredentialStore> credentials =
      std::make_shared<CredentialStore>(std::make_shared<MemorySecretStore>());
  // Sharing the database object with the fixture lets the catalog's watches notice the tests' own
  // writes.
  CatalogRepository catalog{database, std::make_shared<HttpClient>(), credentials};
};

// Channels a4 (category A), a1 (A), n2 (none), b3 (B), by sort index, and one of another account.
class ChannelListTest : public CatalogRepositoryTest {
 protected:
  // GoogleTest calls only the most derived SetUp, so the base one is called by hand, and first, to
  // have the accounts in place. a4 is written after its neighbours yet has sort index 0, so a list
  // in written order or in id order would not pass.
  void SetUp() override {
    CatalogRepositoryTest::SetUp();
    addChannel(kXtream, u"a1"_s, 1, u"A"_s);
    addChannel(kXtream, u"n2"_s, 2);
    addChannel(kXtream, u"b3"_s, 3, u"B"_s);
    addChannel(kXtream, u"a4"_s, 0, u"A"_s);
    addChannel(kPlaylist, u"o"_s, 0, u"A"_s);
  }
};

// One row of a case table; the name is added to the message when an expectation fails.
struct FilterCase {
  const char* name;
  QString accountId;
  ChannelFilter filter;
  Ids expected;
};

TEST_F(ChannelListTest, FiltersKeepChannelsWithoutACategoryWhenOthersAreLeftOut) {
  // In SQL, a NULL category tested with NOT IN gives NULL and not true, so a plain exclusion would
  // lose n2; the exclusion cases expect it to stay. A category both asked for and excluded yields
  // nothing. The id with quotes would change the statement if it were pasted into the SQL text,
  // while as a bound value it simply matches no category.
  const std::vector<FilterCase> cases{
      {"everything", kXtream, {}, {"a4", "a1", "n2", "b3"}},
      {"one category", kXtream, {.categoryId = u"A"_s}, {"a4", "a1"}},
      {"excluding one", kXtream, {.excludeCategoryIds = {u"A"_s}}, {"n2", "b3"}},
      {"excluding both", kXtream, {.excludeCategoryIds = {u"A"_s, u"B"_s}}, {"n2"}},
      {"excluding an unknown one",
       kXtream,
       {.excludeCategoryIds = {u"Z"_s}},
       {"a4", "a1", "n2", "b3"}},
      {"category and exclusion",
       kXtream,
       {.categoryId = u"A"_s, .excludeCategoryIds = {u"A"_s}},
       {}},
      {"a quote in an id stays a value",
       kXtream,
       {.excludeCategoryIds = {u"A') OR ('1'='1"_s}},
       {"a4", "a1", "n2", "b3"}},
      {"no active account", u""_s, {}, {}},
  };
  for (const FilterCase& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(idsOf(resultAfter(catalog.watchChannels(test.accountId, test.filter))),
              test.expected);
  }
}

// The locked channels are found from the account's locks: a channel's own lock or its live
// category's, never a lock of another kind or of another account. The choice combines with the
// other filters and pages, and the list runs again when the locks change.
TEST_F(ChannelListTest, LockedChannelsFollowTheAccountsLocks) {
  // Only n2 and b3 should come out as locked. The three locks on "A" that are of the wrong kind or
  // of the other account would each bring in a4 and a1 if the kind or the account were left out of
  // the match.
  write([](db::Writer& writer) {
    const struct {
      QString accountId;
      LockKind kind;
      const char16_t* itemId;
    } locks[] = {
        {kXtream, LockKind::channel, u"n2"},        // a channel without a category
        {kXtream, LockKind::liveCategory, u"B"},    // b3's category
        {kXtream, LockKind::channel, u"b3"},        // locked twice, listed once
        {kXtream, LockKind::movieCategory, u"A"},   // another kind of category
        {kXtream, LockKind::channel, u"A"},         // a channel lock named like a category
        {kPlaylist, LockKind::liveCategory, u"A"},  // another account's lock
    };
    for (const auto& lock : locks) {
      writer.insert<db::ContentLocksTable>({.accountId = lock.accountId,
                                            .kind = lock.kind,
                                            .itemId = QString::fromUtf16(lock.itemId)});
    }
  });
  // The playlist account's list holds "o" because that channel is in its category A, which its own
  // lock names; the Xtream account's locks play no part in it.
  const std::vector<FilterCase> cases{
      {"locked", kXtream, {.lockedOnly = true}, {"n2", "b3"}},
      {"locked of one category", kXtream, {.categoryId = u"B"_s, .lockedOnly = true}, {"b3"}},
      {"locked outside a category",
       kXtream,
       {.excludeCategoryIds = {u"B"_s}, .lockedOnly = true},
       {"n2"}},
      {"another account's", kPlaylist, {.lockedOnly = true}, {"o"}},
      {"no active account", u""_s, {.lockedOnly = true}, {}},
  };
  for (const FilterCase& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(idsOf(resultAfter(catalog.watchChannels(test.accountId, test.filter))),
              test.expected);
  }
  // Of the locked channels n2 and b3, offset 1 leaves b3 on the page, while the total still counts
  // both.
  const ChannelPage page =
      resultAfter(catalog.watchChannelPage(kXtream, {.lockedOnly = true}, 1, 5));
  EXPECT_EQ(idsOf(page.rows), Ids{"b3"});
  EXPECT_EQ(page.total, 2);
  // The callback returns the head it was given, so the ids show which channels were offered to it:
  // with 1 asked for, just n2.
  EXPECT_EQ(idsOf(await(catalog.chooseFirstChannels(
                            kXtream, {.lockedOnly = true}, 1,
                            [](const QList<Channel>& head) { return head; }, at(0)))
                      .channels),
            Ids{"n2"});

  // The first result is read before the locks change, so the watch has seen the old locks and its
  // next run can be told apart.
  auto locked = catalog.watchChannels(kXtream, {.lockedOnly = true});
  EXPECT_EQ(idsOf(resultAfter(locked)), (Ids{"n2", "b3"}));
  // Both changes go into one write. Split in two, the second run could show only the first change,
  // and waiting for that run would give a half-changed list. Afterwards n2 has lost its only lock,
  // a4 and a1 are locked through category A, and b3 keeps both of its locks.
  write([](db::Writer& writer) {
    writer.remove<db::ContentLocksTable>(
        db::Condition{"account_id = ? AND item_id = ?", {kXtream, u"n2"_s}});
    writer.insert<db::ContentLocksTable>(
        {.accountId = kXtream, .kind = LockKind::liveCategory, .itemId = u"A"_s});
  });
  EXPECT_EQ(idsOf(resultAfter(locked, 1)), (Ids{"a4", "a1", "b3"}));
}

// A locked list is found from the few locks: no step of its statements walks every channel of
// the account (a search by the account alone, or a scan), however many channels it holds.
TEST_F(ChannelListTest, LockedChannelsAreFoundFromTheLocksWithoutWalkingEveryChannel) {
  const ChannelFilter locked{.lockedOnly = true};
  // The results are not looked at; the three lists are run so that their statements are prepared
  // and can be found on the connection below.
  resultAfter(catalog.watchChannels(kXtream, locked));
  resultAfter(catalog.watchChannels(kXtream, locked, 2));
  resultAfter(catalog.watchChannelPage(kXtream, locked, 0, 2));
  const auto plans = testing::waitFor(database->read([](db::Reader& reader) {
    // The statements the lists ran stay prepared in the reading connection's cache.
    std::vector<std::string> statements;
    sqlite3* connection = reader.connection().handle();
    // Passing a null statement asks SQLite for the connection's first prepared statement, and each
    // later call gives the one after it, until null. The texts are copied before any plan is asked
    // for, since an EXPLAIN is a prepared statement too and holds the same table name.
    for (sqlite3_stmt* statement = sqlite3_next_stmt(connection, nullptr); statement != nullptr;
         statement = sqlite3_next_stmt(connection, statement)) {
      const std::string sql = sqlite3_sql(statement);
      // Picks out the statements that deal with locks, as the connection may hold others as well.
      if (sql.find("content_locks") != std::string::npos) {
        statements.push_back(sql);
      }
    }
    std::vector<std::pair<std::string, std::string>> steps;
    for (const std::string& sql : statements) {
      // Column 3 of an EXPLAIN QUERY PLAN row is the readable description of the step. The
      // statement itself is not run, so no values are bound.
      reader.query("EXPLAIN QUERY PLAN " + sql, {}, [&](const sqlite::Statement& row) {
        steps.emplace_back(sql, row.columnText(3).toStdString());
      });
    }
    return std::pair(statements.size(), steps);
  }));
  // The list with its count, its head, and a page.
  EXPECT_EQ(plans.first, 4U);
  // The count checked above also guards this loop: with no statement found there would be no
  // steps, and the loop would pass without testing anything.
  for (const auto& [sql, step] : plans.second) {
    SCOPED_TRACE(sql);
    // The prefix "SCAN c" covers a table under the alias c, and also other names that begin with
    // c, so a full scan of content_locks is refused as well.
    EXPECT_FALSE(step.starts_with("SCAN channels") || step.starts_with("SCAN c")) << step;
    // The closing parenthesis matters: "(account_id=?)" is a search by the account alone, while a
    // narrower one such as "(account_id=? AND id=?)" does not contain this text.
    EXPECT_EQ(step.find("(account_id=?)"), std::string::npos) << step;
  }
}

TEST_F(ChannelListTest, PagesWalkTheFilteredListWithItsLength) {
  // Two channels share sort index 2: pages still hold each channel exactly once.
  addChannel(kXtream, u"t2"_s, 2);
  // Leaving out category B removes b3 and keeps a4, a1, n2 and t2, hence the total of 4 on every
  // page.
  const ChannelFilter filter{.excludeCategoryIds = {u"B"_s}};
  // Offset 3 with limit 5 gives the one row left, and offset 6 lies past the end and gives no
  // rows. Offset -3 is taken as 0 and still gives a full page of one, a4. Limit 0 gives no rows
  // but keeps the total.
  const std::vector<std::tuple<qint64, qint64, Ids>> pages{
      {0, 2, {"a4", "a1"}}, {2, 2, {"n2", "t2"}}, {3, 5, {"t2"}},
      {6, 2, {}},           {-3, 1, {"a4"}},      {1, 0, {}}};
  for (const auto& [offset, limit, expected] : pages) {
    SCOPED_TRACE(offset);
    const ChannelPage page = resultAfter(catalog.watchChannelPage(kXtream, filter, offset, limit));
    EXPECT_EQ(idsOf(page.rows), expected);
    EXPECT_EQ(page.total, 4);
    // The page reports the offset it really used: -3 comes back as 0, while 6 stays 6 although
    // nothing lies there.
    EXPECT_EQ(page.offset, std::max<qint64>(offset, 0));
  }
  // Each page of one row is a query of its own, so n2 and t2, which share a sort index, need a
  // fixed order between them. Without it one of them could appear on two pages and the other on
  // none.
  Ids walked;
  for (qint64 offset = 0; offset < 4; ++offset) {
    const Ids one = idsOf(resultAfter(catalog.watchChannelPage(kXtream, filter, offset, 1)).rows);
    walked.insert(walked.end(), one.begin(), one.end());
  }
  EXPECT_EQ(walked, idsOf(resultAfter(catalog.watchChannels(kXtream, filter))));
}

TEST_F(ChannelListTest, ListsRunAgainAfterEveryWriteToTheirTable) {
  // Four watches are open at once, so the writes below show which of them run again.
  auto list = catalog.watchChannels(kXtream, {.categoryId = u"A"_s});
  auto page = catalog.watchChannelPage(kXtream, {}, 0, 2);
  auto counts = catalog.watchCategoryCounts(kXtream, ContentKind::live);
  auto movie = catalog.watchMovie(kXtream, u"m"_s);
  // Reading the first results before writing makes sure those runs saw the old rows; otherwise a
  // first run could already contain a0.
  EXPECT_EQ(idsOf(resultAfter(list)), (Ids{"a4", "a1"}));
  EXPECT_EQ(resultAfter(page).total, 4);
  // n2 has no category and is counted nowhere, so the counts add up to 3 of the 4 channels.
  EXPECT_EQ(resultAfter(counts), (QHash<QString, qint64>{{u"A"_s, 2}, {u"B"_s, 1}}));
  EXPECT_EQ(resultAfter(movie), std::nullopt);

  // Sort index -1 puts a0 ahead of a4, so this one write changes the list, moves a1 off the first
  // page, raises the total to 5 and raises category A's count to 3.
  addChannel(kXtream, u"a0"_s, -1, u"A"_s);
  EXPECT_EQ(idsOf(resultAfter(list, 1)), (Ids{"a0", "a4", "a1"}));
  EXPECT_EQ(idsOf(resultAfter(page, 1).rows), (Ids{"a0", "a4"}));
  EXPECT_EQ(resultAfter(page, 1).total, 5);
  EXPECT_EQ(resultAfter(counts, 1), (QHash<QString, qint64>{{u"A"_s, 3}, {u"B"_s, 1}}));

  write([](db::Writer& writer) {
    writer.insert<db::MoviesTable>(
        {.accountId = kXtream, .id = u"m"_s, .name = u"Film"_s, .sortIndex = 0});
  });
  // This also relies on the channel write not having run the movie watch. If it had, the count
  // would already be past 1 and the old empty result could be returned here.
  EXPECT_EQ(idsOf(resultAfter(movie, 1)), Ids{"m"});
}

// The category is that of the list the caller moves through, and no value means all the account's
// channels; `next` false asks for the previous one.
struct NeighbourCase {
  const char* name;
  QString channelId;
  std::optional<QString> categoryId;
  bool next;
  Ids expected;
};

TEST_F(ChannelListTest, AdjacentChannelStopsAtBothEnds) {
  // There is no wrapping round at either end. n2 has no category itself, but its sort index 2
  // still gives it a place beside category A, where the nearest earlier channel is a1 with index
  // 1. An unknown id has no place in the list and so no neighbour.
  const std::vector<NeighbourCase> cases{
      {"next in the category", u"a4"_s, u"A"_s, true, {"a1"}},
      {"past the category's last", u"a1"_s, u"A"_s, true, {}},
      {"before the category's first", u"a4"_s, u"A"_s, false, {}},
      {"next among all", u"a1"_s, std::nullopt, true, {"n2"}},
      {"previous among all", u"b3"_s, std::nullopt, false, {"n2"}},
      {"past the last of all", u"b3"_s, std::nullopt, true, {}},
      {"before the first of all", u"a4"_s, std::nullopt, false, {}},
      {"the caller's category, not the row's", u"n2"_s, u"A"_s, false, {"a1"}},
      {"an unknown channel", u"zz"_s, std::nullopt, true, {}},
  };
  for (const NeighbourCase& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(
        idsOf(await(catalog.adjacentChannel(kXtream, test.channelId, test.categoryId, test.next))),
        test.expected);
  }
}

// Movies and series with the same shapes of data: ids by time, rating and name.
class SortedListTest : public CatalogRepositoryTest {
 protected:
  void SetUp() override {
    CatalogRepositoryTest::SetUp();
    write([](db::Writer& writer) {
      struct Item {
        QString id;
        QString name;
        std::optional<qint64> time;
        std::optional<double> rating;
        std::optional<QString> categoryId;
      };
      // The four orders all differ, so a sort by the wrong column shows up: written order is 1 2 3
      // 4, by time 3 4 2 1, by rating 3 1 4 2 and by name 3 4 1 2. One item lacks a time, another
      // a rating and another a category.
      const std::vector<Item> items{
          {u"1"_s, u"banana"_s, std::nullopt, 7.5, u"C"_s},
          {u"2"_s, u"Cherry"_s, 100, std::nullopt, u"C"_s},
          {u"3"_s, u"apple"_s, 300, 9.0, std::nullopt},
          {u"4"_s, u"Apricot"_s, 200, 2.0, u"D"_s},
      };
      for (qsizetype index = 0; index < qsizetype(items.size()); ++index) {
        const Item& item = items[std::size_t(index)];
        const std::optional<QDateTime> time =
            item.time ? std::optional(at(*item.time)) : std::nullopt;
        writer.insert<db::MoviesTable>({.accountId = kXtream,
                                        .id = item.id,
                                        .name = item.name,
                                        .rating = item.rating,
                                        .addedAt = time,
                                        .categoryId = item.categoryId,
                                        .sortIndex = index});
        // Series hold the same time as updatedAt where movies have addedAt, so the recently added
        // order is expected to be alike for both.
        writer.insert<db::SeriesTable>({.accountId = kXtream,
                                        .id = item.id,
                                        .name = item.name,
                                        .rating = item.rating,
                                        .updatedAt = time,
                                        .categoryId = item.categoryId,
                                        .sortIndex = index});
        writer.insert<db::EpisodesTable>({.accountId = kXtream,
                                          .id = u"e"_s + item.id,
                                          .seriesId = item.id,
                                          .season = 1,
                                          .episode = 1,
                                          .title = item.name});
      }
    });
  }
};

struct SortCase {
  MovieSort sort;
  std::optional<QString> categoryId;
  qint64 limit;
  Ids expected;
};

TEST_F(SortedListTest, MoviesAndSeriesSortWithNullsLastAndNamesWithoutCase) {
  // Comparing names by their bytes would put the capitals first, as Apricot, Cherry, apple,
  // banana; ignoring case gives apple, Apricot, banana, Cherry. The limit cuts the list after
  // filtering and sorting: in category C with limit 1, item 2 is left because it has a time and
  // item 1 has none.
  const std::vector<SortCase> cases{
      {MovieSort::playlist, std::nullopt, CatalogRepository::kNoLimit, {"1", "2", "3", "4"}},
      {MovieSort::recentlyAdded, std::nullopt, CatalogRepository::kNoLimit, {"3", "4", "2", "1"}},
      {MovieSort::rating, std::nullopt, CatalogRepository::kNoLimit, {"3", "1", "4", "2"}},
      {MovieSort::name, std::nullopt, CatalogRepository::kNoLimit, {"3", "4", "1", "2"}},
      {MovieSort::rating, std::nullopt, 2, {"3", "1"}},
      {MovieSort::name, u"C"_s, CatalogRepository::kNoLimit, {"1", "2"}},
      {MovieSort::recentlyAdded, u"C"_s, 1, {"2"}},
  };
  for (const SortCase& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.sort));
    EXPECT_EQ(
        idsOf(resultAfter(catalog.watchMovies(kXtream, test.categoryId, test.sort, test.limit))),
        test.expected);
    // watchSeries takes the sort before the category, the other way round from watchMovies.
    EXPECT_EQ(
        idsOf(resultAfter(catalog.watchSeries(kXtream, test.sort, test.categoryId, test.limit))),
        test.expected);
  }
}

TEST_F(SortedListTest, CountsPerCategoryCountItemsWithACategoryOnly) {
  // Item 3 has no category, so three of the four items are counted.
  const QHash<QString, qint64> expected{{u"C"_s, 2}, {u"D"_s, 1}};
  EXPECT_EQ(resultAfter(catalog.watchCategoryCounts(kXtream, ContentKind::movie)), expected);
  EXPECT_EQ(resultAfter(catalog.watchCategoryCounts(kXtream, ContentKind::series)), expected)
      << "series rows, not episodes";
  // An account without series gives an empty map, not categories with a count of zero.
  EXPECT_TRUE(resultAfter(catalog.watchCategoryCounts(kPlaylist, ContentKind::series)).isEmpty());
}

TEST_F(CatalogRepositoryTest, CategoriesAreListedPerKindBySortIndex) {
  write([](db::Writer& writer) {
    // The live rows are written in the reverse of their sort order with a movie category between
    // them, so l1 before l2 has to come from the sort index.
    const std::vector<std::tuple<ContentKind, QString, qint64>> rows{
        {ContentKind::live, u"l2"_s, 2},
        {ContentKind::movie, u"m"_s, 0},
        {ContentKind::live, u"l1"_s, 1}};
    for (const auto& [kind, id, sortIndex] : rows) {
      writer.insert<db::CategoriesTable>(
          {.accountId = kXtream, .kind = kind, .id = id, .name = id, .sortIndex = sortIndex});
    }
  });
  EXPECT_EQ(idsOf(resultAfter(catalog.watchCategories(kXtream, ContentKind::live))),
            (Ids{"l1", "l2"}));
  EXPECT_EQ(idsOf(resultAfter(catalog.watchCategories(kXtream, ContentKind::series))), Ids{});
  // Asks for the kinds in an order unlike the one they were written in, and includes one without
  // categories, which must still get its own empty list so that the positions match the request.
  const QList<QList<MediaCategory>> together = testing::waitFor(
      catalog.categories(kXtream, {ContentKind::series, ContentKind::live, ContentKind::movie}));
  // Stops the test here on a wrong size, since the lines below index up to the third list.
  ASSERT_EQ(together.size(), 3) << "one list for each kind asked for, in that order";
  EXPECT_EQ(idsOf(together[0]), Ids{});
  EXPECT_EQ(idsOf(together[1]), (Ids{"l1", "l2"}));
  EXPECT_EQ(idsOf(together[2]), Ids{"m"});
}

struct SearchCase {
  const char* name;
  QString query;
  qint64 limit;
  Ids channels;
  Ids movies;
};

TEST_F(CatalogRepositoryTest, SearchTakesTheQueryLiterally) {
  // The position gives the id, c0 to c6. The names are near misses for pattern matching: with %
  // and _ as LIKE wildcards, "50%_off" would also match c1 and c2, and with a backslash taken as
  // an escape, "a\b" would match c6 instead of c5.
  const std::vector<QString> names{
      u"Deal 50%_off"_s, u"50 percent off"_s, u"50a_off"_s, u"World NEWS HD"_s,
      u"\u00c9cole"_s,   u"a\\b"_s,           u"ab"_s};
  for (qsizetype index = 0; index < qsizetype(names.size()); ++index) {
    const QString id = u"c"_s + QString::number(index);
    addChannel(kXtream, id, index, std::nullopt, names[std::size_t(index)]);
  }
  // Would match the "news" searches if they were not kept to one account.
  addChannel(kPlaylist, u"other"_s, 0, std::nullopt, u"World News"_s);
  write([](db::Writer& writer) {
    // The sort index is the same for all three, so the expected order high, low, unrated comes
    // from the rating, with the missing one last.
    const std::vector<std::pair<QString, std::optional<double>>> movies{
        {u"News unrated"_s, std::nullopt}, {u"News low"_s, 3.0}, {u"News high"_s, 8.0}};
    for (const auto& [name, rating] : movies) {
      writer.insert<db::MoviesTable>(
          {.accountId = kXtream, .id = name, .name = name, .rating = rating, .sortIndex = 0});
    }
  });

  // Spaces around the query are dropped, so "  news " still finds "World NEWS HD". A query of
  // spaces alone finds nothing rather than everything. Case is ignored for ASCII letters only,
  // which is why a small accented letter does not find its capital. The limit holds for each kind:
  // with 2, one channel and two movies are returned, three rows in all.
  const std::vector<SearchCase> cases{
      {"per-cent sign and underscore", u"50%_off"_s, 40, {"c0"}, {}},
      {"ASCII letters in any case",
       u"  news "_s,
       40,
       {"c3"},
       {"News high", "News low", "News unrated"}},
      {"other letters only in their case", u"\u00e9cole"_s, 40, {}, {}},
      {"the same letter in its case", u"\u00c9cole"_s, 40, {"c4"}, {}},
      {"a backslash", u"a\\b"_s, 40, {"c5"}, {}},
      {"the limit per kind", u"news"_s, 2, {"c3"}, {"News high", "News low"}},
      {"only spaces", u"   "_s, 40, {}, {}},
  };
  for (const SearchCase& test : cases) {
    SCOPED_TRACE(test.name);
    const SearchResults results = await(catalog.search(kXtream, test.query, test.limit));
    EXPECT_EQ(idsOf(results.channels), test.channels);
    EXPECT_EQ(idsOf(results.movies), test.movies);
    EXPECT_TRUE(results.series.isEmpty());
  }
}

TEST_F(CatalogRepositoryTest, SearchLeavesOutTheExcludedCategoriesOfEachKind) {
  // One category id, "adult", in every kind; the search excludes it for movies and series only.
  addChannel(kXtream, u"c-adult"_s, 0, u"adult"_s, u"Zeta One"_s);
  addChannel(kXtream, u"c-bare"_s, 1, std::nullopt, u"Zeta Two"_s);
  addChannel(kXtream, u"c-hidden"_s, 2, u"hidden"_s, u"Zeta Three"_s);
  write([](db::Writer& writer) {
    // A movie or a series named "Zeta <id>".
    const auto title = [&writer]<typename Table>(Table, const char* id,
                                                 std::optional<QString> categoryId) {
      writer.insert<Table>({.accountId = kXtream,
                            .id = QString::fromLatin1(id),
                            .name = u"Zeta "_s + QString::fromLatin1(id),
                            .categoryId = std::move(categoryId),
                            .sortIndex = 0});
    };
    // The table object is passed only so that the lambda can deduce its type; one lambda then
    // fills both tables.
    title(db::MoviesTable{}, "m-adult", u"adult"_s);
    title(db::MoviesTable{}, "m-docs", u"docs"_s);
    title(db::MoviesTable{}, "m-bare", std::nullopt);
    title(db::SeriesTable{}, "s-adult", u"adult"_s);
    title(db::SeriesTable{}, "s-kids", u"kids"_s);
  });

  // Without exclusions every row is found, which proves that the rows missing from the second
  // search were left out by it.
  const SearchResults all = await(catalog.search(kXtream, u"zeta"_s));
  EXPECT_EQ(idsOf(all.channels), (Ids{"c-adult", "c-bare", "c-hidden"}));
  EXPECT_EQ(all.movies.size(), 3);
  EXPECT_EQ(all.series.size(), 2);

  // c-adult stays, because "adult" is excluded for movies and series but not for channels, and the
  // unknown id "elsewhere" changes nothing. c-bare and m-bare stay because a row without a
  // category is in no excluded one. Both series are in excluded categories, so none is left.
  const SearchResults kept =
      await(catalog.search(kXtream, u"zeta"_s, CatalogRepository::kDefaultSearchLimit,
                           {.channelCategoryIds = {u"hidden"_s, u"elsewhere"_s},
                            .movieCategoryIds = {u"adult"_s},
                            .seriesCategoryIds = {u"adult"_s, u"kids"_s}}));
  EXPECT_EQ(idsOf(kept.channels), (Ids{"c-adult", "c-bare"}));
  // None of these movies has a rating, so they tie; they are sorted here to compare which ones
  // were found without fixing their order.
  Ids movies = idsOf(kept.movies);
  std::sort(movies.begin(), movies.end());
  EXPECT_EQ(movies, (Ids{"m-bare", "m-docs"}));
  EXPECT_TRUE(kept.series.isEmpty());
}

struct FarSearchCase {
  const char* name;
  QString query;
  qint64 limit;
  QStringList excluded;  // of channels and movies alike
};

// 5,000 channels and 5,000 movies, each named by its number and the tags the number earns, so that
// a query's hits lie near the start of a list's order, spread along it, far along or at its end.
// Movies' ratings tie in large groups and some are missing; channels share sort indexes in pairs.
// Ties come as the lists' indexes hold them: channels first written first, movies last written
// first.
TEST_F(CatalogRepositoryTest, SearchFindsTheFirstHitsInOrderHoweverFarAlongTheyLie) {
  constexpr int kTitles = 5000;
  // Title 63 becomes "Title 63 tenth" and title 1 "Title 1 sparse rare". Of the 5,000 titles,
  // 2,500 are even, 500 are tenth, 84 are sparse and 3 are rare, so "rare" has fewer hits than the
  // 40 asked for.
  const auto nameOf = [](int title) {
    QString name = u"Title "_s + QString::number(title);
    if (title % 2 == 0) {
      name += u" even"_s;
    }
    if (title % 10 == 3) {
      name += u" tenth"_s;
    }
    if (title % 60 == 1) {
      name += u" sparse"_s;
    }
    if (title < 3) {
      name += u" rare"_s;
    }
    return name;
  };
  // Tenth titles are odd and so fall in k1 or k3: 3 and 23 are in k3, 13 and 33 in k1. Leaving out
  // k3 removes half of those hits.
  const auto categoryOf = [](int title) -> QString { return u"k"_s + QString::number(title % 4); };
  // Ratings run from 0 to 6, so several hundred movies share each one. Multiples of 11 have none:
  // title 7 is rated 0, title 22 is unrated.
  const auto ratingOf = [](int title) {
    return title % 11 == 0 ? std::nullopt : std::optional(double(title % 7));
  };
  // Runs against the title numbers, two to an index: titles 4999 and 4998 get 0, 4997 and 4996 get
  // 1, and titles 1 and 0 get 2499. The rare titles thus lie at the very end of the channel list.
  const auto sortIndexOf = [](int title) { return qint64((kTitles - 1 - title) / 2); };
  QList<ChannelsCompanion> channels;
  QList<MoviesCompanion> movies;
  for (int title = 0; title < kTitles; ++title) {
    const QString id = QString::number(title);
    channels.append({.accountId = kXtream,
                     .id = id,
                     .name = nameOf(title),
                     .categoryId = categoryOf(title),
                     .sortIndex = sortIndexOf(title)});
    movies.append({.accountId = kXtream,
                   .id = id,
                   .name = nameOf(title),
                   .rating = ratingOf(title),
                   .categoryId = categoryOf(title),
                   .sortIndex = 0});
  }
  // Both lists are written in title order, so a title's number also tells when it was written; the
  // two sorts below use it to break ties.
  write([&](db::Writer& writer) {
    writer.insertAll<db::ChannelsTable>(channels);
    writer.insertAll<db::MoviesTable>(movies);
  });
  std::vector<int> channelOrder(kTitles);
  std::iota(channelOrder.begin(), channelOrder.end(), 0);
  std::vector<int> movieOrder = channelOrder;
  // Within a shared sort index the lower title comes first, so the order begins 4998, 4999, 4996,
  // 4997.
  std::sort(channelOrder.begin(), channelOrder.end(), [&](int left, int right) {
    return std::pair(sortIndexOf(left), left) < std::pair(sortIndexOf(right), right);
  });
  std::sort(movieOrder.begin(), movieOrder.end(), [&](int left, int right) {
    // -1 is below the lowest real rating, 0, and so puts unrated movies last. Among equal ratings
    // the higher title comes first.
    const double leftRating = ratingOf(left).value_or(-1);
    const double rightRating = ratingOf(right).value_or(-1);
    return leftRating != rightRating ? leftRating > rightRating : left > right;
  });

  const std::vector<FarSearchCase> cases{
      {"hits from the start", u"even"_s, 40, {}},
      {"hits spread along", u"tenth"_s, 40, {}},
      {"hits spread along, a category left out", u"tenth"_s, 40, {u"k3"_s}},
      {"hits far along", u"sparse"_s, 40, {}},
      {"fewer hits than wanted", u"rare"_s, 40, {}},
      {"every hit", u"tenth"_s, CatalogRepository::kNoLimit, {}},
  };
  for (const FarSearchCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Works out the expected ids without the database, by walking the whole order from its start
    // and keeping what matches.
    const auto firstHits = [&](const std::vector<int>& order) {
      Ids ids;
      for (const int title : order) {
        // Checked before a title is taken, so exactly `limit` ids are kept. The case with kNoLimit
        // relies on that value not being a count the loop reaches.
        if (qint64(ids.size()) == test.limit) {
          break;
        }
        if (nameOf(title).contains(test.query) && !test.excluded.contains(categoryOf(title))) {
          ids.push_back(std::to_string(title));
        }
      }
      return ids;
    };
    const SearchResults results = await(
        catalog.search(kXtream, test.query, test.limit,
                       {.channelCategoryIds = test.excluded, .movieCategoryIds = test.excluded}));
    EXPECT_EQ(idsOf(results.channels), firstHits(channelOrder));
    EXPECT_EQ(idsOf(results.movies), firstHits(movieOrder));
  }
}

TEST_F(CatalogRepositoryTest, StreamsPlayStoredAddressesElseTheXtreamServer) {
  // The user name and password as they must appear in a path, in their encoded form.
  const QString login = u"/user%20name/pa%26ss/"_s;
  // The headers are stored as JSON text. The number 7 is in there to show that a value that is not
  // a string is still passed on, as the text "7".
  const Channel playlistChannel{
      .accountId = kPlaylist,
      .id = u"c"_s,
      .name = u"C"_s,
      .streamUrl = u"http://h/c.ts"_s,
      .headers = uR"({"User-Agent":"Box/1.0","Referer":"http://r/","X-Id":7})"_s};
  EXPECT_EQ(await(catalog.channelStream(kPlaylist, playlistChannel)),
            (ResolvedStream{.url = u"http://h/c.ts"_s,
                            .headers = {{u"User-Agent"_s, u"Box/1.0"_s},
                                        {u"Referer"_s, u"http://r/"_s},
                                        {u"X-Id"_s, u"7"_s}}}));
  // A missing headers value is allowed and means none, unlike one that cannot be read.
  Channel bare = playlistChannel;
  bare.headers = std::nullopt;
  EXPECT_EQ(await(catalog.channelStream(kPlaylist, bare)),
            ResolvedStream{.url = u"http://h/c.ts"_s});
  // With no stored address, it is built from the saved server and login, the kind of stream and
  // the row's id; live streams end in .ts.
  EXPECT_EQ(await(catalog.channelStream(kXtream, {.accountId = kXtream, .id = u"42"_s})),
            ResolvedStream{.url = xtreamServer() + u"/live"_s + login + u"42.ts"_s});

  EXPECT_EQ(await(catalog.movieStream(
                kPlaylist, {.accountId = kPlaylist, .id = u"m"_s, .streamUrl = u"http://h/m"_s})),
            ResolvedStream{.url = u"http://h/m"_s});
  EXPECT_EQ(await(catalog.movieStream(
                kXtream, {.accountId = kXtream, .id = u"7"_s, .containerExt = u"mkv"_s})),
            ResolvedStream{.url = xtreamServer() + u"/movie"_s + login + u"7.mkv"_s});
  // Without a stored container extension a movie is asked for as .mp4; the one above keeps its
  // own, .mkv.
  EXPECT_EQ(await(catalog.movieStream(kXtream, {.accountId = kXtream, .id = u"8"_s})),
            ResolvedStream{.url = xtreamServer() + u"/movie"_s + login + u"8.mp4"_s});

  // These episodes name no account, so the account passed as the first argument decides whose
  // credentials are used.
  EXPECT_EQ(await(catalog.episodeStream(
                kPlaylist, {.id = Utf8Text(u"e"_s), .streamUrl = Utf8Text(u"http://h/e"_s)})),
            ResolvedStream{.url = u"http://h/e"_s});
  EXPECT_EQ(await(catalog.episodeStream(kXtream, {.id = Utf8Text(u"9"_s)})),
            ResolvedStream{.url = xtreamServer() + u"/series"_s + login + u"9.mp4"_s});
}

TEST_F(CatalogRepositoryTest, StreamsFailWithoutNamingTheAddress) {
  // A playlist row without an address cannot be played, as its account has no server login to
  // build one from. An account with no saved credentials, such as "gone" below, fails in the same
  // way.
  EXPECT_EQ(failureOf(catalog.channelStream(kPlaylist, {.accountId = kPlaylist, .id = u"1"_s})),
            "InvalidCredentialsFailure");
  EXPECT_EQ(failureOf(catalog.movieStream(u"gone"_s, {.id = u"1"_s})), "InvalidCredentialsFailure");
  EXPECT_EQ(failureOf(catalog.episodeStream(kPlaylist, {.id = Utf8Text(u"1"_s)})),
            "InvalidCredentialsFailure");

  // One value is sound JSON but not an object, the other is not JSON at all. Both must fail the
  // stream even though its address is known, rather than drop the headers silently.
  for (const QString& headers : {u"[1]"_s, u"{broken"_s}) {
    const std::string failure = failureOf(catalog.channelStream(
        kPlaylist, {.id = u"1"_s, .streamUrl = u"http://secret-host/pw.ts"_s, .headers = headers}));
    // The failure is checked by its start, and then for the host name, because a stream address
    // can contain a login and must not end up in a message.
    EXPECT_TRUE(failure.starts_with("NotIptvServerFailure")) << failure;
    EXPECT_EQ(failure.find("secret-host"), std::string::npos) << failure;
  }
}

TEST_F(CatalogRepositoryTest, XtreamSeriesDetailsReplaceOnlyThatSeriesEpisodes) {
  server.route(u"/player_api.php?action=get_series_info&series_id=s1"_s,
               Response{.body = seriesAnswer()});
  // "old" belongs to the fetched series and must go. The other two must stay: "kept" is in another
  // series, and the playlist account's row has the same series and episode ids as a fetched one
  // and differs only by its account.
  addEpisode(kXtream, u"old"_s, u"s1"_s, 1, 1);
  addEpisode(kXtream, u"kept"_s, u"s2"_s, 1, 1);
  addEpisode(kPlaylist, u"e1"_s, u"s1"_s, 1, 1);

  const std::optional<SeriesDetails> details = await(catalog.seriesDetails(kXtream, u"s1"_s));
  ASSERT_TRUE(details.has_value());
  EXPECT_EQ(details->series.name.toString(), u"Remote"_s);
  EXPECT_EQ(details->cast.toString(), u"Ann"_s);
  EXPECT_EQ(details->seasons, (QList<SeasonInfo>{{1}, {2}}));
  // Ordered by season and then by episode number: e2 is S1 E1, e1 is S1 E2 and e3 is S2 E1. The
  // stored rows compared next are in id order instead.
  EXPECT_EQ(idsOf(details->episodes), (Ids{"e2", "e1", "e3"}));

  using Stored = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(storedEpisodes(kXtream),
            (Stored{{"s1", "e1"}, {"s1", "e2"}, {"s1", "e3"}, {"s2", "kept"}}));
  EXPECT_EQ(storedEpisodes(kPlaylist), (Stored{{"s1", "e1"}}));
  const QList<Episode> stored = await(catalog.episodes(kXtream, u"s1"_s));
  EXPECT_EQ(idsOf(stored), (Ids{"e2", "e1", "e3"}));
  EXPECT_EQ(stored[1].containerExt, u"mkv"_s);
  EXPECT_EQ(stored[1].title, u"Two"_s);
  // No address is stored for a fetched episode, so playing it makes episodeStream build one from
  // the server's credentials.
  EXPECT_EQ(stored[1].streamUrl, std::nullopt);
}

TEST_F(CatalogRepositoryTest, AFailedSeriesFetchOrWriteLeavesTheStoredEpisodes) {
  addEpisode(kXtream, u"old"_s, u"s1"_s, 1, 1);
  using Stored = std::vector<std::pair<std::string, std::string>>;

  // The body is a valid answer, so the test shows that the status alone makes the fetch fail and
  // that the body is not stored.
  server.route(u"/player_api.php?action=get_series_info&series_id=s1"_s,
               Response{.status = 500, .body = seriesAnswer()});
  const std::string fetchFailure = failureOf(catalog.seriesDetails(kXtream, u"s1"_s));
  EXPECT_TRUE(fetchFailure.starts_with("ServerErrorFailure status=500")) << fetchFailure;
  // The password is looked for in its plain form, as it was saved in SetUp.
  EXPECT_EQ(fetchFailure.find("pa&ss"), std::string::npos);
  EXPECT_EQ(storedEpisodes(kXtream), (Stored{{"s1", "old"}}));

  // The last fetched episode is refused after the others were written: the delete and those
  // inserts are undone with it.
  write([](db::Writer& writer) {
    // RAISE(ABORT) takes back only the statement that hit it. The earlier delete of "old" is
    // undone only if the whole replacement runs in one transaction that is rolled back.
    writer.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON episodes WHEN NEW.id = 'refused'"
        " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  });
  server.route(u"/player_api.php?action=get_series_info&series_id=s1"_s,
               Response{.body = seriesAnswer(u"refused"_s)});
  const std::string writeFailure = failureOf(catalog.seriesDetails(kXtream, u"s1"_s));
  // Any failure will do here; what counts is that the task does not report success and that the
  // old row is still there.
  EXPECT_NE(writeFailure, "no failure");
  EXPECT_EQ(storedEpisodes(kXtream), (Stored{{"s1", "old"}}));
}

TEST_F(CatalogRepositoryTest, PlaylistSeriesDetailsComeFromTheStoredRows) {
  write([](db::Writer& writer) {
    writer.insert<db::SeriesTable>({.accountId = kPlaylist,
                                    .id = u"s"_s,
                                    .name = u"Local"_s,
                                    .cover = u"http://h/c.png"_s,
                                    .rating = 6.5,
                                    .year = 2020,
                                    .updatedAt = at(5),
                                    .categoryId = u"cat"_s,
                                    .sortIndex = 4});
  });
  // Written out of order: the expected a, c, b is S1 E3, S2 E0, S2 E1. An episode numbered 0 is
  // kept and comes first in its season.
  addEpisode(kPlaylist, u"b"_s, u"s"_s, 2, 1);
  addEpisode(kPlaylist, u"a"_s, u"s"_s, 1, 3);
  addEpisode(kPlaylist, u"c"_s, u"s"_s, 2, 0);

  const std::optional<SeriesDetails> details = await(catalog.seriesDetails(kPlaylist, u"s"_s));
  ASSERT_TRUE(details.has_value());
  // The time, category and sort index stored above are not part of the expected value; the details
  // hold only what is listed here.
  EXPECT_EQ(details->series, (CatalogSeries{.id = Utf8Text(u"s"_s),
                                            .name = Utf8Text(u"Local"_s),
                                            .cover = Utf8Text(u"http://h/c.png"_s),
                                            .rating = 6.5,
                                            .year = 2020}));
  EXPECT_EQ(details->seasons, (QList<SeasonInfo>{{1}, {2}}));
  EXPECT_EQ(idsOf(details->episodes), (Ids{"a", "c", "b"}));
  EXPECT_EQ(details->episodes[0].streamUrl.toString(), u"http://h/a"_s);
  // A series that is not stored gives no value instead of a failure.
  EXPECT_EQ(await(catalog.seriesDetails(kPlaylist, u"missing"_s)), std::nullopt);
  // Neither call for the playlist account may reach the network, even though a server is running.
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CatalogRepositoryTest, MovieDetailsComeOnlyFromXtreamServers) {
  server.route(u"/player_api.php?action=get_vod_info&vod_id=7"_s,
               Response{.body = R"({"info":{"plot":"Plot","director":"Dee"}})"});
  const std::optional<MovieDetails> details = await(catalog.movieDetails(kXtream, u"7"_s));
  ASSERT_TRUE(details.has_value());
  EXPECT_EQ(details->plot.toString(), u"Plot"_s);
  EXPECT_EQ(details->director.toString(), u"Dee"_s);
  // The same id that the server knows gives no value for a playlist account.
  EXPECT_EQ(await(catalog.movieDetails(kPlaylist, u"7"_s)), std::nullopt);
  // The one request is the Xtream account's, so the playlist call was answered without asking the
  // server.
  EXPECT_EQ(server.requests().size(), 1);
}

}  // namespace
}  // namespace zelvo
