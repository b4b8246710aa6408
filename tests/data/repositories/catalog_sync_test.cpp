/*
 * Syncs accounts from a local HTTP server or playlist file into the container's database, then
 * checks what a listener heard of the progress and which rows were left. A sync test sets its
 * routes, creates an account, often seeds it with old rows, runs the sync to its end through the
 * shared fixture and reads the tables back. Two tests call the write functions directly, where
 * batch reports and return values can be compared without a stream in between. The last test needs
 * neither server nor database and feeds the progress coalescer by hand.
 */
#include "data/repositories/catalog_sync.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/time_providers.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "support/account_rows.h"
#include "support/data_container.h"
#include "support/http_test_server.h"
#include "support/message_log.h"
#include "support/wait_for.h"
#include "support/xtream_routes.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::HttpTestServer;
using testing::Interruption;
using testing::Response;

using zelvo::testing::kXtreamApi;
using zelvo::testing::xtreamAction;

// The status goes into the JSON as it stands, so it must not need escaping. The expiry and the
// connection limit are JSON strings here; the full sync test expects them back as a date and a
// number.
QByteArray loginAnswer(const char* status) {
  return QByteArray(R"({"user_info":{"auth":1,"status":")") + status +
         R"(","exp_date":"1900000000","max_connections":"2"}})";
}

// A list of `count` elements with the ids first, first + 1, ...; `fields` gives the members of one.
QByteArray jsonList(int first, int count, const std::function<QByteArray(int id)>& fields) {
  QByteArray body = "[";
  // Only the first element goes without a leading comma, so the list stays valid JSON for any
  // length. A count of 0 gives "[]", and first 11 with count 50 gives the ids 11 to 60.
  for (int id = first; id < first + count; ++id) {
    body += (id == first ? "{" : ",{") + fields(id) + "}";
  }
  return body + "]";
}

// Serves as the answer for live channels and for movies alike. Each item points to category "1",
// the id that categoryList gives its single entry.
QByteArray streams(int first, int count) {
  return jsonList(first, count, [](int id) -> QByteArray {
    return R"("stream_id":")" + QByteArray::number(id) + R"(","name":"Item )" +
           QByteArray::number(id) + R"(","category_id":"1")";
  });
}

QByteArray seriesList(int count) {
  return jsonList(1, count, [](int id) -> QByteArray {
    return R"("series_id":")" + QByteArray::number(id) + R"(","name":"Show )" +
           QByteArray::number(id) + R"(")";
  });
}

// Live, movies and series all get a category with the same id "1". Three stored categories after a
// sync therefore show that equal ids in different sections do not overwrite each other.
QByteArray categoryList(const char* name) {
  return QByteArray(R"([{"category_id":"1","category_name":")") + name + R"("}])";
}

// The progress a run reported, in order, once its stream has closed.
struct Outcome {
  QList<SyncProgress> values;
  // Needs at least one reported value; QList::last() must not be called on an empty list.
  const SyncProgress& last() const { return values.last(); }
};

// Keeps the snapshots in which the section is loading and has a total, which leaves out those
// before the number of items is known. A value is added once per snapshot, so one that is seen
// twice appears twice.
std::vector<qint64> doneWhileWriting(const Outcome& outcome, SyncSection which) {
  std::vector<qint64> done;
  for (const SyncProgress& progress : outcome.values) {
    const SectionProgress& section = progress.section(which);
    if (section.phase == SectionPhase::loading && section.total) {
      done.push_back(section.done);
    }
  }
  return done;
}

// The members are public because the case tables further down reach them through a CatalogSyncTest
// reference inside lambdas, which protected access would not allow.
class CatalogSyncTest : public ::testing::Test {
 public:
  // Live and series ids both start at 1 while movie ids start at 100000. Tests that want one list
  // to fail or change call this first and then set that route again, so the order of the two calls
  // matters.
  void serveXtream(int channels, int movies, int series) {
    server.route(kXtreamApi, Response{.body = loginAnswer("Active")});
    server.route(xtreamAction("get_live_categories"), Response{.body = categoryList("News")});
    server.route(xtreamAction("get_vod_categories"), Response{.body = categoryList("Films")});
    server.route(xtreamAction("get_series_categories"), Response{.body = categoryList("Shows")});
    server.route(xtreamAction("get_live_streams"), Response{.body = streams(1, channels)});
    server.route(xtreamAction("get_vod_streams"), Response{.body = streams(100'000, movies)});
    server.route(xtreamAction("get_series"), Response{.body = seriesList(series)});
  }

  // Creating an account sends no request: some tests do it without any route, and the login test
  // counts on it when it adds up the server's requests.
  Account createXtream() {
    return testing::waitFor(
        accounts.create(XtreamCredentials(server.url().toString(), u"user"_s, u"pw"_s),
                        AccountKind::xtream, u"TV"_s));
  }
  Account createPlaylist(PlaylistCredentials credentials) {
    return testing::waitFor(accounts.create(std::move(credentials), AccountKind::m3u, u"List"_s));
  }

  Outcome runToEnd(const QString& accountId,
                   std::optional<CatalogSnapshot> prefetched = std::nullopt) {
    Outcome outcome;
    bool closed = false;
    JobStream<SyncProgress> stream = sync.run(accountId, std::move(prefetched));
    // The callbacks write to locals of this function, which works because it stays here, turning
    // the event loop, until the stream has closed.
    stream.listen(&context,
                  {.onEvent = [&](const SyncProgress& value) { outcome.values.append(value); },
                   .onDone = [&] { closed = true; }});
    // EXPECT and not ASSERT, since the fatal form returns without a value and does not compile in
    // a function that returns one.
    EXPECT_TRUE(testing::waitUntil([&] { return closed; }));
    return outcome;
  }

  qint64 count(const char* table, const QString& accountId) {
    return testing::waitFor(database.read([table, accountId](db::Reader& reader) {
      // A table name cannot be bound as an SQL parameter, so it is joined into the text and
      // callers pass literals; the account id is bound.
      return reader.queryInt("SELECT COUNT(*) FROM " + std::string(table) + " WHERE account_id = ?",
                             {accountId});
    }));
  }
  QStringList ids(const char* table, const QString& accountId) {
    return testing::waitFor(database.read([table, accountId](db::Reader& reader) {
      QStringList result;
      // The fixed order lets tests compare the result with a plain list. Ids are text, so "10"
      // would come before "2".
      reader.query("SELECT id FROM " + std::string(table) + " WHERE account_id = ? ORDER BY id",
                   {accountId}, [&](const auto& row) { result.append(row.columnText(0)); });
      return result;
    }));
  }
  std::optional<Account> account(const QString& id) { return testing::waitFor(accounts.byId(id)); }

  // Has to stay the first member: the three references below are initialised from it, and members
  // are destroyed in reverse order, so it also outlives the server and the listener context.
  testing::DataContainer container;
  HttpTestServer server;
  QObject context;
  ZelvoDatabase& database = container.providers.get(databaseProvider);
  AccountRepository& accounts = container.providers.get(accountRepositoryProvider);
  CatalogSync& sync = container.providers.get(catalogSyncProvider);
};

TEST_F(CatalogSyncTest, XtreamSyncReplacesEverySectionAndRecordsTheLogin) {
  // 4500 movies are more than two batches of 2000, so the movie section has to report part way:
  // 2000, 4000 and then 4500.
  serveXtream(3, 4500, 2);
  const Account created = createXtream();
  const QString id = created.id;
  // The old rows make the exact counts below meaningful: they hold only if the sync replaces a
  // section's rows and does not add to them.
  testing::waitFor(
      database.write([id](db::Writer& writer) { testing::fillAccountRows(writer, id); }));

  const Outcome outcome = runToEnd(id);

  // An Xtream account is fetched section by section, so the movies are still waiting when the live
  // section starts. A playlist sync starts differently, with its sections loading together.
  EXPECT_EQ(outcome.values.first().live.phase, SectionPhase::loading);
  EXPECT_EQ(outcome.values.first().movies.phase, SectionPhase::waiting);
  const SyncProgress& last = outcome.last();
  EXPECT_EQ(last.live.phase, SectionPhase::ready);
  EXPECT_EQ(last.live.done, 3);
  EXPECT_EQ(last.movies.phase, SectionPhase::ready);
  EXPECT_EQ(last.movies.done, 4500);
  EXPECT_EQ(last.movies.total, 4500);
  EXPECT_EQ(last.series.done, 2);
  EXPECT_TRUE(last.finished());
  EXPECT_FALSE(last.failure());
  // No byte count is given for an Xtream sync; the playlist test below expects one.
  EXPECT_EQ(last.downloadedBytes, std::nullopt);
  // What a listener sees of the batches is a part of (2000, 4000, 4500), in that order.
  const std::vector<qint64> batches = doneWhileWriting(outcome, SyncSection::movies);
  // The check also passes when no batch was seen at all, because a listener may miss values that
  // follow each other quickly. The exact series of reports is pinned by the direct write test
  // below. A repeated value would fail here, as includes() counts duplicates.
  EXPECT_TRUE(std::ranges::includes(std::vector<qint64>{2000, 4000, 4500}, batches))
      << batches.size();

  EXPECT_EQ(count("channels", id), 3);
  EXPECT_EQ(count("movies", id), 4500);
  EXPECT_EQ(count("series", id), 2);
  EXPECT_EQ(count("categories", id), 3);
  EXPECT_EQ(count("episodes", id), 0);   // Xtream episodes come with a series' details
  EXPECT_EQ(count("favorites", id), 1);  // a sync leaves the library alone
  EXPECT_EQ(ids("channels", id), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
  const Account stored = *account(id);
  EXPECT_EQ(stored.status, AccountStatus::active);
  // The login's exp_date is read as seconds since the epoch, although it arrives as a string.
  EXPECT_EQ(stored.expiresAt, QDateTime::fromSecsSinceEpoch(1900000000));
  EXPECT_EQ(stored.maxConnections, 2);
  EXPECT_EQ(stored.liveCount, 3);
  EXPECT_EQ(stored.movieCount, 4500);
  EXPECT_EQ(stored.seriesCount, 2);
  EXPECT_EQ(stored.lastSyncedAt, container.time.clock().now());
}

// Calls the writer inside a database write and collects its callbacks there, so no report can be
// merged with another on its way to a listener.
TEST_F(CatalogSyncTest, SectionWritesReportAfterEachBatchOfTwoThousand) {
  const QString id = createXtream().id;
  struct Case {
    int movies;
    std::vector<std::pair<qint64, qint64>> reports;
  };
  // The cases cover the edges of a batch: 4500 ends with a partial batch of 500, exactly 2000
  // gives one report and no empty one after it, and an empty list still reports once, as 0 of 0.
  for (const Case& example : std::vector<Case>{
           {4500, {{2000, 4500}, {4000, 4500}, {4500, 4500}}},
           {2000, {{2000, 2000}}},
           {0, {{0, 0}}},
       }) {
    // One account serves all cases, so each write also has to clear the rows of the one before:
    // 4500 rows become 2000 and then none.
    QList<CatalogMovie> movies;
    for (int index = 0; index < example.movies; ++index) {
      movies.append({.id = QString::number(index), .name = u"Film"_s, .sortIndex = index});
    }
    const auto reports = testing::waitFor(database.write([id, movies](db::Writer& writer) {
      std::vector<std::pair<qint64, qint64>> seen;
      catalog_writes::writeMovies(writer, id, {}, movies, [&](qint64 written, qint64 total) {
        seen.emplace_back(written, total);
      });
      return seen;
    }));
    EXPECT_EQ(reports, example.reports) << example.movies;
    EXPECT_EQ(count("movies", id), example.movies);
    // The writer itself brings the account's stored count up to date; no sync runs in this test.
    EXPECT_EQ(account(id)->movieCount, example.movies);
  }
}

TEST_F(CatalogSyncTest, AnIdListedTwiceKeepsTheLaterRecordAndCountsBoth) {
  const QString id = createXtream().id;
  const QList<CatalogChannel> channels{{.id = u"7"_s, .name = u"Old"_s},
                                       {.id = u"7"_s, .name = u"New"_s, .sortIndex = 1}};
  // The returned number is that of the records handed in, not of the rows left. Two records with
  // id "7" give 2 and a live count of 2, while the table holds a single row.
  const qint64 written = testing::waitFor(database.write([id, channels](db::Writer& writer) {
    return catalog_writes::writeChannels(writer, id, {}, channels, [](qint64, qint64) {});
  }));
  EXPECT_EQ(written, 2);
  EXPECT_EQ(account(id)->liveCount, 2);
  const QList<Channel> rows = testing::waitFor(
      database.read([](db::Reader& reader) { return reader.select<db::ChannelsTable>(); }));
  // Fatal, because the next line reads the first row and must not do so on an empty list.
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].name, u"New"_s);
}

TEST_F(CatalogSyncTest, ASecondSyncStoresTheNewSet) {
  serveXtream(50, 0, 0);
  const QString id = createXtream().id;
  runToEnd(id);
  // The second answer has the ids 11 to 60 after 1 to 50: ten channels go, ten are new and forty
  // stay. Both sets have 50 entries, so the count alone could not tell them apart and the ids are
  // compared.
  server.route(xtreamAction("get_live_streams"), Response{.body = streams(11, 50)});

  const Outcome outcome = runToEnd(id);

  EXPECT_EQ(outcome.last().live.done, 50);
  QStringList expected;
  for (int channel = 11; channel <= 60; ++channel) {
    expected.append(QString::number(channel));
  }
  // Sorts as text, the way the query orders its ids. With two-digit numbers only, this is also the
  // numeric order.
  expected.sort();
  EXPECT_EQ(ids("channels", id), expected);
  EXPECT_EQ(account(id)->liveCount, 50);
}

// How a failing movie list ends the sync: the section's own failure lets the series section run;
// one that says the server cannot be reached aborts.
struct SectionFailureCase {
  const char* name;
  // Takes the TLS server as an argument because the case table is built before a fixture exists;
  // the port is known only once the test runs.
  std::function<Response(const HttpTestServer& tls)> answer;
  std::function<bool(const ZelvoFailure&)> isExpected;
  bool aborts;
};

class SectionFailureTest : public CatalogSyncTest,
                           public ::testing::WithParamInterface<SectionFailureCase> {
 protected:
  // A second server beside the plain one. The login and the other lists still come from the plain
  // server, and one case redirects its movie list here to make the TLS handshake fail.
  HttpTestServer tlsServer{HttpTestServer::Security::Tls};
};

TEST_P(SectionFailureTest, LeavesTheSectionFailedAndAbortsOnlyWhenTheServerIsOutOfReach) {
  const SectionFailureCase& example = GetParam();
  serveXtream(3, 5, 2);
  // Replaces only the movie list. Live comes before it and series after it, so the test can see
  // both what is kept and whether the run goes on.
  server.route(xtreamAction("get_vod_streams"), example.answer(tlsServer));
  const QString id = createXtream().id;
  testing::waitFor(
      database.write([id](db::Writer& writer) { testing::fillAccountRows(writer, id); }));

  // Copies the value out, since the Outcome is a temporary that is gone at the end of this
  // statement; a reference into it would dangle.
  const SyncProgress last = runToEnd(id).last();

  EXPECT_EQ(last.live.phase, SectionPhase::ready);
  EXPECT_EQ(last.movies.phase, SectionPhase::failed);
  ASSERT_TRUE(last.movies.failure);
  EXPECT_TRUE(example.isExpected(*last.movies.failure))
      << last.movies.failure->toString().toStdString();
  // Finished says that no section is still to come, not that all went well: it holds here with a
  // failed section.
  EXPECT_TRUE(last.finished());
  EXPECT_EQ(count("movies", id), 1);  // the movie rows stay as they were
  const Account stored = *account(id);
  // After an abort the series section carries the same kind of failure, its seeded row stays and
  // no sync time is recorded. Otherwise the two served series replace that row, and the time is
  // recorded even though the movies failed.
  if (example.aborts) {
    EXPECT_EQ(last.series.phase, SectionPhase::failed);
    EXPECT_TRUE(example.isExpected(*last.series.failure));
    EXPECT_EQ(stored.lastSyncedAt, std::nullopt);
    EXPECT_EQ(count("series", id), 1);
  } else {
    EXPECT_EQ(last.series.phase, SectionPhase::ready);
    EXPECT_EQ(stored.lastSyncedAt, container.time.clock().now());
    EXPECT_EQ(count("series", id), 2);
  }
}

// The last argument turns a case's name into the test's name, so names must be unique and consist
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Failures, SectionFailureTest,
    ::testing::Values(
        SectionFailureCase{
            "ServerError", [](const HttpTestServer&) { return Response{.status = 500}; },
            [](const ZelvoFailure& failure) { return failure.is<ServerErrorFailure>(); }, false},
        SectionFailureCase{
            "AccessDenied", [](const HttpTestServer&) { return Response{.status = 403}; },
            [](const ZelvoFailure& failure) { return failure.is<AccessDeniedFailure>(); }, false},
        SectionFailureCase{
            "NotJson", [](const HttpTestServer&) { return Response{.body = "<html>"}; },
            [](const ZelvoFailure& failure) { return failure.is<NotIptvServerFailure>(); }, false},
        SectionFailureCase{
            "ConnectionRefused",
            [](const HttpTestServer&) {
              // The server must stay up for the login and the live list, so only this list is sent
              // to a dead end: a redirect to a port on which nothing listens.
              QUrl closed(u"http://127.0.0.1/x"_s);
              closed.setPort(HttpTestServer::closedPort());
              return Response::redirect(302, closed);
            },
            [](const ZelvoFailure& failure) { return failure.is<ConnectionRefusedFailure>(); },
            true},
        SectionFailureCase{
            "Tls",
            [](const HttpTestServer& tls) { return Response::redirect(302, tls.url(u"/x"_s)); },
            [](const ZelvoFailure& failure) { return failure.is<TlsFailure>(); }, true}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The live section fails first with a server error of its own, then the series request aborts the
// run. The abort overwrites the earlier live failure, while the movies, ready by then, keep their
// state.
TEST_F(CatalogSyncTest, AnAbortFailsEverySectionThatIsNotReadyWithTheAbortingFailure) {
  serveXtream(3, 5, 2);
  server.route(xtreamAction("get_live_streams"), Response{.status = 500});
  QUrl closed(u"http://127.0.0.1/x"_s);
  closed.setPort(HttpTestServer::closedPort());
  server.route(xtreamAction("get_series"), Response::redirect(302, closed));
  const QString id = createXtream().id;

  const SyncProgress last = runToEnd(id).last();

  EXPECT_TRUE(last.live.failure && last.live.failure->is<ConnectionRefusedFailure>());
  EXPECT_EQ(last.movies.phase, SectionPhase::ready);
  EXPECT_TRUE(last.series.failure && last.series.failure->is<ConnectionRefusedFailure>());
  EXPECT_TRUE(last.failure()->is<ConnectionRefusedFailure>());
}

// With our categories on, a sync that fails tells how it went, section by section, in lines that
// hold neither the user name nor the password the server's addresses carry.
TEST_F(CatalogSyncTest, AFailedSyncIsToldInTheLogWithoutTheCredentials) {
  // Created before the account and the run, so that the lines of both can be caught.
  const testing::MessageLog log(u"zelvo.*=true"_s);
  serveXtream(3, 5, 2);
  // A 503 is the section's own failure, so the run goes on to the series. That way the log shows
  // both kinds of ending: a failed section and an aborted run.
  server.route(xtreamAction("get_vod_streams"), Response{.status = 503});
  QUrl closed(u"http://127.0.0.1/x"_s);
  closed.setPort(HttpTestServer::closedPort());
  server.route(xtreamAction("get_series"), Response::redirect(302, closed));
  const QString id =
      testing::waitFor(
          accounts.create(XtreamCredentials(server.url().toString(), u"joe7x"_s, u"pa55-s3cret"_s),
                          AccountKind::xtream, u"TV"_s))
          .id;

  EXPECT_TRUE(runToEnd(id).last().failure()->is<ConnectionRefusedFailure>());

  const QString run = u"zelvo.data.sync: sync of account "_s + id;
  // The whole list is compared, so order and number matter too: an extra line from the sync
  // category fails the test as much as a missing one.
  const QStringList told{
      run + u" started"_s,
      run + u" stored 3 live"_s,
      run + u" could not store its movies section: ServerErrorFailure"_s,
      run + u" could not store its series section: ConnectionRefusedFailure"_s,
      run + u" failed: ConnectionRefusedFailure"_s,
  };
  const QStringList lines = testing::MessageLog::ours();
  const QString all = lines.join(u'\n');
  EXPECT_EQ(lines.filter(u"zelvo.data.sync: "_s), told) << all.toStdString();
  EXPECT_EQ(lines.filter(u"zelvo.data.http: GET http://127.0.0.1:"_s).size(), 2)
      << all.toStdString();
  // The password is looked for in plain and in percent-encoded form, where "-" is "%2D". Ignoring
  // case also catches "%2d".
  for (const QString& secret : {u"joe7x"_s, u"pa55-s3cret"_s, u"pa55%2Ds3cret"_s}) {
    EXPECT_FALSE(all.contains(secret, Qt::CaseInsensitive)) << all.toStdString();
  }
}

TEST_F(CatalogSyncTest, AFailedLoginOrMissingCredentialsChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(CatalogSyncTest&)> arrange;  // after the account was made
    std::function<bool(const ZelvoFailure&)> isExpected;
  };
  for (const Case& example : std::vector<Case>{
           {"auth 0", [](CatalogSyncTest&) {},
            [](const ZelvoFailure& failure) { return failure.is<InvalidCredentialsFailure>(); }},
           {"expired",
            [](CatalogSyncTest& test) {
              test.server.route(kXtreamApi, Response{.body = loginAnswer("Expired")});
            },
            [](const ZelvoFailure& failure) { return failure.is<AccountExpiredFailure>(); }},
       }) {
    // Set anew for each case, because the "expired" case replaces this route. The account is made
    // before arrange() runs, so a case changes only what the sync itself meets.
    server.route(kXtreamApi, Response{.body = R"({"user_info":{"auth":0}})"});
    const QString id = createXtream().id;
    example.arrange(*this);
    testing::waitFor(
        database.write([id](db::Writer& writer) { testing::fillAccountRows(writer, id); }));

    const Outcome outcome = runToEnd(id);

    // The login comes before any section, so its failure ends the run with a single snapshot in
    // which all three sections have failed.
    ASSERT_EQ(outcome.values.size(), 1) << example.name;
    for (const SyncSection which : {SyncSection::live, SyncSection::movies, SyncSection::series}) {
      const SectionProgress& section = outcome.last().section(which);
      EXPECT_EQ(section.phase, SectionPhase::failed) << example.name;
      EXPECT_TRUE(section.failure && example.isExpected(*section.failure)) << example.name;
    }
    const Account stored = *account(id);
    // Even an "Expired" answer does not reach the stored status: a refused login leaves the
    // account row as it was.
    EXPECT_EQ(stored.status, AccountStatus::unknown) << example.name;
    EXPECT_EQ(stored.lastSyncedAt, std::nullopt) << example.name;
    EXPECT_EQ(count("channels", id), 1) << example.name;
    EXPECT_EQ(count("episodes", id), 1) << example.name;
  }

  const QString id = createXtream().id;
  testing::waitFor(container.providers.get(credentialStoreProvider).remove(id));
  EXPECT_TRUE(runToEnd(id).last().live.failure->is<InvalidCredentialsFailure>());
  EXPECT_EQ(server.requests().size(), 2);  // the two logins above, none without credentials
}

// One entry for each kind. The kind shows in the path and the number in the file name ends up in
// the id: the test below finds channel "l1", movie "m2" and episode "e3".
const QByteArray kSyncPlaylist =
    "#EXTM3U url-tvg=\"http://guide.example/a.xml\"\n"
    "#EXTINF:-1 group-title=\"News\",News One\nhttp://media.example/live/u/p/1.ts\n"
    "#EXTINF:-1 group-title=\"Films\",A Film (2001)\nhttp://media.example/movie/u/p/2.mkv\n"
    "#EXTINF:-1 group-title=\"Shows\",Show S01E02 Pilot\nhttp://media.example/series/u/p/3.mp4\n";

TEST_F(CatalogSyncTest, PlaylistSyncWritesTheThreeSectionsAndSavesChangedHeaderGuides) {
  server.route(u"/list.m3u"_s, Response{.body = kSyncPlaylist});
  const QString id = createPlaylist(PlaylistCredentials(server.url(u"/list.m3u"_s).toString())).id;

  const Outcome outcome = runToEnd(id);

  const SyncProgress& first = outcome.values.first();
  EXPECT_EQ(first.live.phase, SectionPhase::loading);
  EXPECT_EQ(first.series.phase, SectionPhase::loading);
  const SyncProgress& last = outcome.last();
  EXPECT_TRUE(last.finished());
  EXPECT_FALSE(last.failure());
  // Counts the body of the one download that feeds all the sections.
  EXPECT_EQ(last.downloadedBytes, kSyncPlaylist.size());
  EXPECT_EQ(ids("channels", id), QStringList{u"l1"_s});
  EXPECT_EQ(ids("movies", id), QStringList{u"m2"_s});
  EXPECT_EQ(count("series", id), 1);
  EXPECT_EQ(ids("episodes", id), QStringList{u"e3"_s});
  EXPECT_EQ(count("categories", id), 3);
  // The guide address stood only in the playlist's header, so finding it in the credentials shows
  // that the sync wrote them back.
  const auto stored = testing::waitFor(accounts.credentials(id));
  EXPECT_EQ(stored->as<PlaylistCredentials>()->headerEpgUrls(),
            QStringList{u"http://guide.example/a.xml"_s});
  EXPECT_TRUE(account(id)->lastSyncedAt);
}

TEST_F(CatalogSyncTest, PlaylistSyncReadsAnImportedFileOrWritesAPrefetchedCatalog) {
  PlaylistFiles& files = container.providers.get(playlistFilesProvider);
  const QString path = testing::waitFor(files.importBytes(kSyncPlaylist, u"imported"_s));
  // With a path in place of an address the playlist is read from the imported file.
  const QString imported = createPlaylist(PlaylistCredentials(std::nullopt, path)).id;
  EXPECT_EQ(runToEnd(imported).last().live.done, 1);
  EXPECT_EQ(ids("movies", imported), QStringList{u"m2"_s});

  const QString fetched =
      createPlaylist(PlaylistCredentials(server.url(u"/list.m3u"_s).toString())).id;
  // The list's address has no route here. The handed-in catalog is stored as it is, and the empty
  // request list at the end shows that neither run asked the server.
  const CatalogSnapshot prefetched{.channels = {{.id = u"l9"_s, .name = u"Nine"_s}}};
  const SyncProgress last = runToEnd(fetched, prefetched).last();
  EXPECT_TRUE(last.finished());
  EXPECT_EQ(last.downloadedBytes, std::nullopt);
  EXPECT_EQ(ids("channels", fetched), QStringList{u"l9"_s});
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CatalogSyncTest, AFailingPlaylistFailsEverySectionAndKeepsTheRows) {
  // No route is set for this path, so the server's 404 becomes the failure of all three sections.
  const QString id =
      createPlaylist(PlaylistCredentials(server.url(u"/missing.m3u"_s).toString())).id;
  testing::waitFor(
      database.write([id](db::Writer& writer) { testing::fillAccountRows(writer, id); }));

  const SyncProgress last = runToEnd(id).last();

  for (const SyncSection which : {SyncSection::live, SyncSection::movies, SyncSection::series}) {
    const auto& failure = last.section(which).failure;
    ASSERT_TRUE(failure && failure->is<NotIptvServerFailure>());
    EXPECT_EQ(failure->as<NotIptvServerFailure>()->message, u"HTTP 404"_s);
  }
  EXPECT_EQ(count("channels", id), 1);
  EXPECT_EQ(account(id)->lastSyncedAt, std::nullopt);
}

TEST_F(CatalogSyncTest, TheRunGoesOnWhenItsListenerLeavesOrNeverCame) {
  serveXtream(3, 0, 0);
  const QString unheard = createXtream().id;
  const QString left = createXtream().id;

  // The returned stream is dropped at once, so nobody ever listens to this run.
  sync.run(unheard);
  auto listener = std::make_unique<QObject>();
  JobStream<SyncProgress> stream = sync.run(left);
  int heard = 0;
  stream.listen(listener.get(), {.onEvent = [&](const SyncProgress&) { ++heard; }});
  // Waits for a first event, so that the listener really leaves in the middle and not before it
  // heard anything.
  ASSERT_TRUE(testing::waitUntil([&] { return heard > 0; }));
  listener.reset();
  const int heardBeforeLeaving = heard;

  // With no listener left, the recorded sync time is the sign that both runs have ended.
  EXPECT_TRUE(testing::waitUntil(
      [&] { return account(unheard)->lastSyncedAt && account(left)->lastSyncedAt; }));
  EXPECT_EQ(heard, heardBeforeLeaving);
  EXPECT_EQ(count("channels", unheard), 3);
  EXPECT_EQ(count("channels", left), 3);
}

TEST_F(CatalogSyncTest, AnAccountDeletedWhileItSyncsGetsNothingWrittenBack) {
  struct Case {
    const char* name;
    std::function<QString(CatalogSyncTest&)> create;  // an account whose fetch stalls
  };
  for (const Case& example : std::vector<Case>{
           {"xtream",
            [](CatalogSyncTest& test) {
              test.serveXtream(3, 0, 0);
              test.server.route(xtreamAction("get_live_streams"),
                                Response{.body = streams(1, 3),
                                         .interruption = Interruption::stallBeforeHeaders()});
              return test.createXtream().id;
            }},
           {"playlist with new header guides",
            [](CatalogSyncTest& test) {
              test.server.route(u"/list.m3u"_s,
                                Response{.body = kSyncPlaylist,
                                         .interruption = Interruption::stallBeforeHeaders()});
              return test
                  .createPlaylist(PlaylistCredentials(test.server.url(u"/list.m3u"_s).toString()))
                  .id;
            }},
       }) {
    const QString id = example.create(*this);
    Outcome outcome;
    bool closed = false;
    sync.run(id).listen(
        &context, {.onEvent = [&](const SyncProgress& value) { outcome.values.append(value); },
                   .onDone = [&] { closed = true; }});
    // The order is the point: the request must be held by the server before the account is
    // removed, and the answer may come only after that. The sync then has data to write for an
    // account that is gone.
    ASSERT_TRUE(testing::waitUntil([&] { return server.stalledResponses() == 1; }));
    testing::waitFor(accounts.remove(id));
    server.releaseStalls();

    ASSERT_TRUE(testing::waitUntil([&] { return closed; })) << example.name;
    EXPECT_FALSE(outcome.values.last().failure()) << example.name;  // it ends quietly
    EXPECT_EQ(count("channels", id), 0) << example.name;
    EXPECT_EQ(count("categories", id), 0) << example.name;
    // Matters most for the playlist case, where new header guides would make the sync save the
    // credentials again and so bring back the deleted entry.
    EXPECT_FALSE(container.secrets->keys().contains(u"account."_s + id + u".credentials"_s))
        << example.name;
  }
}

TEST(ProgressCoalescerTest, HandsOverAtMostOneValuePerTurnAndTheLastOneOnClose) {
  auto [sink, stream] = JobStream<SyncProgress>::create();
  QObject context;
  std::vector<qint64> heard;
  bool closed = false;
  stream.listen(
      &context,
      {.onEvent = [&](const SyncProgress& value) { heard.push_back(*value.downloadedBytes); },
       .onDone = [&] { closed = true; }});
  ProgressCoalescer coalescer(sink);

  // Three values within one turn of the event loop: 1 and 2 are overwritten before delivery and
  // only 3 is heard.
  for (const qint64 bytes : {1, 2, 3}) {
    coalescer.publish(SyncProgress{}.withDownloadedBytes(bytes));
  }
  // Lets the loop turn, so that the next two values belong to a later turn.
  ASSERT_TRUE(testing::waitUntil([&] { return heard.size() == 1; }));
  coalescer.publish(SyncProgress{}.withDownloadedBytes(4));
  coalescer.publish(SyncProgress{}.withDownloadedBytes(5));
  // Closing hands over the value still pending before the stream ends: 4 was replaced by 5, and 5
  // is not lost.
  coalescer.close();
  ASSERT_TRUE(testing::waitUntil([&] { return closed; }));

  EXPECT_EQ(heard, (std::vector<qint64>{3, 5}));
}

}  // namespace
}  // namespace zelvo
