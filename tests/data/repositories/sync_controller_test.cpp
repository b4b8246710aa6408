/*
 * Runs account syncs against an HTTP test server and a clock that starts at a fixed time. The
 * first tests check plain rules as tables: days of guide left, which work is stale, and what a
 * reconnect should retry. The rest share a fixture that serves a channel catalogue and a guide,
 * stores one account and waits for the controller's coroutines. They judge a sync from three
 * sides: the controller's record, the list of records published on the way, and the requests the
 * server saw. An account has to be created before its row can be read again or its records are
 * collected.
 */
#include "data/repositories/sync_controller.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QObject>
#include <QTime>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/failure/failure.h"
#include "core/time/time_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/settings/app_settings.h"
#include "data/settings/settings_providers.h"
#include "support/data_container.h"
#include "support/failure_summary.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"
#include "support/xtream_routes.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

using testing::HttpTestServer;
using testing::Response;

using zelvo::testing::kXtreamApi;
using zelvo::testing::xtreamAction;
// Serves both as the server route and as the guide address stored with the account, so counting
// requests to this path counts guide downloads.
const QString kGuide = u"/guide.xml"_s;
// Everything timed is measured from here. It is in UTC because the guide text below is written
// with a zero offset.
const QDateTime kStart(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);

// Ids run from 1 to `count`, with a comma before every entry but the first; a count of 0 gives an
// empty array. Each channel carries the guide id "news", the one the guide's programme is listed
// under.
QByteArray liveStreams(int count) {
  QByteArray body = "[";
  for (int id = 1; id <= count; ++id) {
    body += (id == 1 ? "{" : ",{") + QByteArray(R"("stream_id":")") + QByteArray::number(id) +
            R"(","name":"Channel","epg_channel_id":"news","category_id":"1"})";
  }
  return body + "]";
}

// A guide whose one programme ends `hoursAhead` hours after the start of the test.
QByteArray guideEnding(int hoursAhead) {
  // The return type is spelled out so the lambda hands back finished bytes, even where Qt's string
  // builder makes `+` yield an expression that refers to temporaries.
  const auto time = [](const QDateTime& instant) -> QByteArray {
    return instant.toString(u"yyyyMMddhhmmss"_s).toUtf8() + " +0000";
  };
  // With 30 hours the programme starts at 20260301200000 and stops at 20260303020000, which the
  // rule for days ahead counts as 2.
  return R"(<tv><programme channel="news" start=")" + time(kStart) + R"(" stop=")" +
         time(kStart.addSecs(hoursAhead * 3600)) + R"("><title>News</title></programme></tv>)";
}

// The failure the record's account stands under, in one line, or "none".
std::string standing(const AccountSync& record) {
  const std::optional<ZelvoFailure> failure = record.standingFailure();
  return failure ? testing::summary(*failure) : "none";
}

// One section that has moved on is enough to make this false, which is how the retry test tells
// records from before and after the sync reached the catalogue.
bool everySectionWaits(const SyncProgress& progress) {
  return progress.live.phase == SectionPhase::waiting &&
         progress.movies.phase == SectionPhase::waiting &&
         progress.series.phase == SectionPhase::waiting;
}

Account withCounts(qint64 live, qint64 movies, qint64 series) {
  return {.id = u"a"_s, .liveCount = live, .movieCount = movies, .seriesCount = series};
}

// The expected values cut the time to whole hours, then round up to days: 30 h is one day and a
// started second, so 2, while 23 h 59 min is 23 hours, so 1. Twenty days stop at 14, and an end in
// the past or no end at all gives 0.
TEST(GuideDaysAheadTest, CountsStartedDaysOfWholeHoursWithinZeroToFourteen) {
  struct Case {
    std::optional<qint64> secondsAhead;
    qint64 days;
  };
  for (const Case& example : std::vector<Case>{
           {30 * 3600, 2},
           {24 * 3600, 1},
           {23 * 3600 + 59 * 60, 1},
           {20 * 24 * 3600, 14},
           {-5 * 3600, 0},
           {59 * 60, 0},  // less than a whole hour
           {std::nullopt, 0},
       }) {
    // A missing end has to stay missing and not become a time, since the last row checks that very
    // input.
    const std::optional<QDateTime> end =
        example.secondsAhead ? std::optional(kStart.addSecs(*example.secondsAhead)) : std::nullopt;
    EXPECT_EQ(guideDaysAhead(kStart, end), example.days)
        << example.secondsAhead.value_or(-1) << " seconds";
  }
}

// Both limits are exclusive: exactly 24 h for the catalogue and exactly 12 h for the guide still
// count as fresh. An account never synced gets a full sync even with automatic updates off.
TEST(StaleWorkTest, SyncsOldCatalogsAndRefreshesOldGuides) {
  testing::DataContainer container(kStart);
  const QDateTime now = container.time.clock().now();
  // The defaults stand for "updates on"; the 25 h row depends on that.
  const AppSettings automatic;
  const AppSettings manual = automatic.copyWith({.autoUpdatePlaylist = false});
  struct Case {
    const char* name;
    std::optional<QDateTime> syncedAt;
    std::optional<QDateTime> guideAt;
    // A reference to one of the two settings objects above, which outlive the table.
    const AppSettings& settings;
    StaleWork work;
  };
  // Well past the 24 h limit, yet paired with manual updates, so the old catalogue asks for
  // nothing and the age of the guide alone decides those rows.
  const QDateTime daysAgo = now.addDays(-3);
  for (const Case& example : std::vector<Case>{
           {"never synced, updates off", std::nullopt, now, manual, StaleWork::fullSync},
           {"synced 25 h ago, updates on", now.addSecs(-25 * 3600), now, automatic,
            StaleWork::fullSync},
           {"synced exactly 24 h ago", now.addSecs(-24 * 3600), now, automatic, StaleWork::none},
           {"guide 13 h old", daysAgo, now.addSecs(-13 * 3600), manual, StaleWork::guideRefresh},
           {"guide exactly 12 h old", daysAgo, now.addSecs(-12 * 3600), manual, StaleWork::none},
           {"guide never refreshed", daysAgo, std::nullopt, manual, StaleWork::guideRefresh},
       }) {
    const Account account{
        .id = u"a"_s, .lastSyncedAt = example.syncedAt, .guideUpdatedAt = example.guideAt};
    EXPECT_EQ(staleWorkFor(account, example.settings, now), example.work) << example.name;
  }
}

// Being offline is worth a retry even with items stored. Another failure is worth it only when all
// three counts are zero, so the single series in the second row is enough to prevent one. Without
// a failure an empty account is left alone.
TEST(RetryAfterReconnectTest, RetriesOfflineFailuresAndFailuresThatLeftNothing) {
  const ZelvoFailure serverError(ServerErrorFailure{.statusCode = 500});
  struct Case {
    const char* name;
    std::optional<ZelvoFailure> failure;
    Account account;
    bool retry;
  };
  for (const Case& example : std::vector<Case>{
           {"offline with items", ZelvoFailure::offline(), withCounts(5, 1, 1), true},
           {"server error with items", serverError, withCounts(0, 0, 1), false},
           {"server error and nothing", serverError, withCounts(0, 0, 0), true},
           {"no failure and nothing", std::nullopt, withCounts(0, 0, 0), false},
       }) {
    EXPECT_EQ(worthRetryingAfterReconnect(example.failure, example.account), example.retry)
        << example.name;
  }
}

// Holds one account and the server it syncs from. Members are initialised from top to bottom, so
// the container and its preferences are in place before the repository and the controller are
// taken from it.
class SyncControllerTest : public ::testing::Test {
 protected:
  SyncControllerTest() {
    serveXtream(3);
    // The handler reads `guideAnswer` at each request, so a test changes the guide's body, status
    // or delay by assigning the member, without a new route.
    server.route(kGuide, [this](const testing::Request&) { return guideAnswer; });
    // States that arrive before `create()` has filled `account` are dropped, as are states without
    // a record for that account.
    controller.state().watch(&context, [this](const SyncController::State& state) {
      if (account && state.contains(account->id)) {
        published.push_back(state.value(account->id));
      }
    });
  }

  // Sets the login and all catalogue routes anew, so calling it also undoes a failing answer a
  // test put on one of them. Only the live list has entries or a delay; movies and series stay
  // empty.
  void serveXtream(int channels, int liveDelayMs = 0) {
    server.route(kXtreamApi, Response{.body = R"({"user_info":{"auth":1,"status":"Active"}})"});
    server.route(xtreamAction("get_live_categories"), Response{.body = "[]"});
    server.route(xtreamAction("get_vod_categories"), Response{.body = "[]"});
    server.route(xtreamAction("get_series_categories"), Response{.body = "[]"});
    server.route(xtreamAction("get_live_streams"),
                 Response{.body = liveStreams(channels), .delayMs = liveDelayMs});
    server.route(xtreamAction("get_vod_streams"), Response{.body = "[]"});
    server.route(xtreamAction("get_series"), Response{.body = "[]"});
  }

  // The guide address points at the same server as the catalogue. The returned copy dates from
  // before any sync and does not pick up what later syncs store.
  Account create() {
    account =
        testing::waitFor(accounts.create(XtreamCredentials(server.url().toString(), u"user"_s,
                                                           u"pw"_s, server.url(kGuide).toString()),
                                         AccountKind::xtream, u"TV"_s));
    return *account;
  }
  // Gives the row as the last sync left it, with its counts and times. It needs `create()` first
  // and a row that still exists, because both optionals are dereferenced unchecked.
  Account reread() { return *testing::waitFor(accounts.byId(account->id)); }

  // An empty `query` counts every request to the path; otherwise the query string has to contain
  // the given text.
  qsizetype requestsFor(const QString& path, const QString& query = {}) const {
    qsizetype count = 0;
    for (const testing::Request& request : server.requests()) {
      count += request.path == path && (query.isEmpty() || request.query.contains(query)) ? 1 : 0;
    }
    return count;
  }
  // A login is a request without an action, so it is found by subtraction: one login and six
  // catalogue requests give 7 - 6 = 1.
  qsizetype logins() const {
    return requestsFor(kXtreamApi) - requestsFor(kXtreamApi, u"action="_s);
  }

  testing::DataContainer container{kStart};
  // The comma expression is there for its call; the stored `true` has no use. Moved below
  // `controller`, the call would come too late.
  const bool preferencesInPlace = (container.usePreferences(), true);  // before the controller
  HttpTestServer server;
  QObject context;
  AccountRepository& accounts = container.providers.get(accountRepositoryProvider);
  SyncController& controller = container.providers.get(syncControllerProvider);
  // Empty until `create()` finishes.
  std::optional<Account> account;
  Response guideAnswer{.body = guideEnding(30)};  // what the guide host answers
  std::vector<AccountSync> published;  // every record published for the account, in order
};

// The guide served by default ends 30 hours after the start, hence the 2 days expected here and in
// later tests.
TEST_F(SyncControllerTest, FullSyncPublishesTheCatalogThenTheGuideWithItsDays) {
  create();
  testing::waitFor(controller.start(*account));

  const AccountSync last = controller.record(account->id);
  EXPECT_TRUE(last.catalogDone());
  EXPECT_EQ(last.catalog.live.done, 3);
  EXPECT_TRUE(last.guideDone());
  EXPECT_FALSE(last.guideFailure);
  EXPECT_EQ(last.guideDays, 2);
  EXPECT_EQ(last.newChannels, std::nullopt);  // a first sync
  EXPECT_TRUE(controller.inFlight().isEmpty());
  ASSERT_FALSE(published.empty());
  // The first record has to show the catalogue still open; otherwise a sync that published only
  // its end would pass.
  EXPECT_FALSE(published.front().catalogDone());
  // No record reads the guide as done before its days are in.
  for (const AccountSync& record : published) {
    if (record.guideDone()) {
      EXPECT_EQ(record.guideDays, 2);
    }
  }
}

// Each change is measured against the sync before it: 3 channels to 1 is -2, 1 to 1 is 0, and 1 to
// 4 is +3. The 0 is a real value, unlike the empty optional after a first sync.
TEST_F(SyncControllerTest, LaterSyncsCountTheChannelsGainedOrLost) {
  create();
  testing::waitFor(controller.start(*account));
  for (const auto& [channels, change] :
       std::vector<std::pair<int, qint64>>{{1, -2}, {1, 0}, {4, 3}}) {
    serveXtream(channels);
    testing::waitFor(controller.start(reread()));
    EXPECT_EQ(controller.record(account->id).newChannels, change) << channels;
  }
}

// One failed section of three is enough: the guide phase is not entered, so `guide` stays empty
// and the server sees no request for it.
TEST_F(SyncControllerTest, FailedSectionEndsTheSyncWithoutAGuideRefresh) {
  create();
  server.route(xtreamAction("get_vod_streams"), Response{.status = 500});
  testing::waitFor(controller.start(*account));

  const AccountSync last = controller.record(account->id);
  EXPECT_TRUE(last.catalog.failure());
  EXPECT_EQ(last.guide, std::nullopt);
  EXPECT_EQ(last.guideDays, 0);
  EXPECT_EQ(requestsFor(kGuide), 0);
  EXPECT_TRUE(controller.inFlight().isEmpty());
}

// No sync has run here, yet the catalogue has to read as finished in every record, or a guide
// refresh would look like a sync in progress. Zero logins show that the catalogue side was not
// contacted.
TEST_F(SyncControllerTest, GuideRefreshAloneLeavesTheCatalogFinished) {
  create();
  testing::waitFor(controller.refreshGuide(account->id));

  const AccountSync last = controller.record(account->id);
  EXPECT_TRUE(last.catalogDone());
  EXPECT_FALSE(last.catalog.failure());
  EXPECT_TRUE(last.guideDone());
  EXPECT_EQ(last.guideDays, 2);
  EXPECT_EQ(logins(), 0);
  for (const AccountSync& record : published) {
    EXPECT_TRUE(record.catalogDone());
  }
}

TEST_F(SyncControllerTest, SuccessfulGuideRefreshClearsAnEarlierFailure) {
  create();
  guideAnswer = Response{.status = 404};
  testing::waitFor(controller.refreshGuide(account->id));
  EXPECT_TRUE(controller.record(account->id).guideFailure);
  // Done means ended, not succeeded: a failed refresh is done as well, so `guideFailure` has to be
  // read beside it.
  EXPECT_TRUE(controller.record(account->id).guideDone());
  EXPECT_EQ(controller.record(account->id).guideDays, 0);

  guideAnswer = Response{.body = guideEnding(30)};
  testing::waitFor(controller.refreshGuide(account->id));
  const AccountSync last = controller.record(account->id);
  EXPECT_FALSE(last.guideFailure);
  ASSERT_TRUE(last.guide);
  EXPECT_EQ(last.guide->fraction, 1.0);
  EXPECT_EQ(last.guideDays, 2);
}

// No event loop turns between the four calls, so a job has to be marked as running before its
// coroutine first suspends. Only then do the second calls find it and finish at once.
TEST_F(SyncControllerTest, RequestsForARunningJobEndAtOnce) {
  create();
  guideAnswer.delayMs = 200;
  QCoro::Task<> firstSync = controller.start(*account);
  QCoro::Task<> secondSync = controller.start(*account);
  QCoro::Task<> firstGuide = controller.refreshGuide(account->id);
  QCoro::Task<> secondGuide = controller.refreshGuide(account->id);
  EXPECT_TRUE(secondSync.isReady());
  EXPECT_TRUE(secondGuide.isReady());
  EXPECT_FALSE(firstGuide.isReady());  // a standalone refresh runs beside a full sync
  // The full sync is listed under the plain account id and the standalone refresh under the id
  // with ":guide" added, so neither blocks the other. The outer parentheses keep the macro from
  // splitting at the comma.
  EXPECT_EQ(controller.inFlight(), (QSet<QString>{account->id, account->id + u":guide"_s}));

  testing::waitFor(std::move(firstSync));
  testing::waitFor(std::move(firstGuide));
  EXPECT_EQ(logins(), 1);
  EXPECT_EQ(requestsFor(kGuide), 2);  // the full sync's guide phase and the standalone refresh
  EXPECT_TRUE(controller.inFlight().isEmpty());
}

TEST_F(SyncControllerTest, OverlappingGuideRefreshNeverTurnsTheCatalogBack) {
  create();
  testing::waitFor(controller.start(*account));
  guideAnswer.delayMs = 300;
  // The first sync's records end with ready sections. Left in the list, they would make the second
  // sync's waiting records look like a step back and fail the loop below.
  published.clear();
  // The slow standalone refresh begins while the catalogue is waiting and publishes after the
  // catalogue is ready.
  QCoro::Task<> sync = controller.start(reread());
  QCoro::Task<> guide = controller.refreshGuide(account->id);
  testing::waitFor(std::move(sync));
  testing::waitFor(std::move(guide));

  // Latches at the first ready record; from the next record on, any other phase is a failure.
  bool ready = false;
  for (const AccountSync& record : published) {
    if (ready) {
      EXPECT_EQ(record.catalog.live.phase, SectionPhase::ready);
    }
    ready = ready || record.catalog.live.phase == SectionPhase::ready;
  }
  // Without this check, a list with no ready record would pass the loop untested.
  EXPECT_TRUE(ready);
  EXPECT_TRUE(controller.record(account->id).catalogDone());
  EXPECT_TRUE(controller.record(account->id).guideDone());
  EXPECT_EQ(controller.record(account->id).guideDays, 2);
}

TEST_F(SyncControllerTest, AccountDeletedDuringItsSyncGetsNothingMore) {
  create();
  // The delay holds the live list back long enough for the account to be removed while the sync is
  // waiting for it.
  serveXtream(3, 300);
  QCoro::Task<> sync = controller.start(*account);
  // The removal must fall in the middle of the sync, so the test waits until the server has seen
  // the request for the channels.
  ASSERT_TRUE(
      testing::waitUntil([this] { return requestsFor(kXtreamApi, u"get_live_streams"_s) > 0; }));
  testing::waitFor(accounts.remove(account->id));
  testing::waitFor(std::move(sync));

  EXPECT_EQ(testing::waitFor(accounts.byId(account->id)), std::nullopt);
  // The password stored by `create()` has to be gone, and the sync that was still running must not
  // put it back.
  EXPECT_TRUE(container.secrets->keys().isEmpty());
  EXPECT_EQ(requestsFor(kGuide), 0);
  EXPECT_EQ(controller.record(account->id).guide, std::nullopt);
  EXPECT_EQ(controller.record(account->id).newChannels, std::nullopt);
  EXPECT_TRUE(controller.inFlight().isEmpty());
}

// The counts in the table are running totals. After 13 h only the guide is over its limit. After
// another 13 h the catalogue is 26 h old, and the full sync that follows fetches the guide too, so
// both totals rise by one.
TEST_F(SyncControllerTest, RefreshIfStaleFollowsTheClock) {
  create();
  testing::waitFor(controller.refreshIfStale(*account));  // never synced: a full sync
  EXPECT_EQ(logins(), 1);
  EXPECT_EQ(requestsFor(kGuide), 1);

  struct Step {
    const char* name;
    std::chrono::hours after;
    qsizetype logins;
    qsizetype guides;
  };
  for (const Step& step : std::vector<Step>{
           {"fresh", 0h, 1, 1},
           {"guide 13 h old", 13h, 1, 2},
           {"guide refreshed just now", 0h, 1, 2},
           {"catalogue 26 h old", 13h, 2, 3},
       }) {
    container.time.advance(step.after);
    // The row is read again for each step because staleness is judged from the times the previous
    // step stored.
    testing::waitFor(controller.refreshIfStale(reread()));
    EXPECT_EQ(logins(), step.logins) << step.name;
    EXPECT_EQ(requestsFor(kGuide), step.guides) << step.name;
  }
}

// The login fails before anything is stored, so all counts are zero and a server error qualifies
// for the retry.
TEST_F(SyncControllerTest, RetryAfterReconnectSyncsAnAccountLeftEmpty) {
  create();
  server.route(kXtreamApi, Response{.status = 500});
  testing::waitFor(controller.start(*account));
  EXPECT_TRUE(controller.record(account->id).catalog.failure());

  // Also puts the working login back in place of the 500.
  serveXtream(3);
  testing::waitFor(controller.retryAfterReconnect(reread()));
  EXPECT_TRUE(controller.record(account->id).catalogDone());
  EXPECT_FALSE(controller.record(account->id).catalog.failure());
  EXPECT_TRUE(controller.record(account->id).guideDone());

  testing::waitFor(controller.retryAfterReconnect(reread()));  // nothing failed: nothing runs
  EXPECT_EQ(requestsFor(kGuide), 1);
}

// A sync started again after a failure begins with every section waiting (so the account-setup
// screen shows its loading view at once), while the account stands under the earlier failure
// until the new sync reaches a section (so the problem view stays while the retry signs in).
TEST_F(SyncControllerTest, RetryStandsUnderTheEarlierFailureUntilItReachesASection) {
  create();
  server.route(kXtreamApi, Response{.status = 500});
  testing::waitFor(controller.start(*account));
  // Carried from case to case: the first retry stands under the 500, and the second under the 503
  // that the first one ended with.
  std::string earlier = standing(controller.record(account->id));
  // `rfind` with position 0 matches only at the start, so this compares a prefix and leaves the
  // rest of the summary open.
  ASSERT_EQ(earlier.rfind("ServerErrorFailure status=500", 0), 0u) << earlier;

  struct Case {
    const char* name;
    Response login;
    std::string finallyStanding;  // the start of the failure at the end, or "none"
  };
  for (const Case& example : std::vector<Case>{
           {"refused again", Response{.status = 503}, "ServerErrorFailure status=503"},
           {"signs in", Response{.body = R"({"user_info":{"auth":1,"status":"Active"}})"}, "none"},
       }) {
    SCOPED_TRACE(example.name);
    serveXtream(3);
    // Has to follow `serveXtream`, which would otherwise replace this answer with a successful
    // login.
    server.route(kXtreamApi, example.login);
    published.clear();
    QCoro::Task<> retry = controller.start(reread());
    // Read before the event loop turns, so it shows what `start` publishes up to its first
    // suspension.
    const AccountSync first = controller.record(account->id);
    EXPECT_TRUE(everySectionWaits(first.catalog));
    EXPECT_FALSE(first.catalog.failure());
    EXPECT_EQ(standing(first), earlier);
    testing::waitFor(std::move(retry));

    for (const AccountSync& record : published) {
      // While all sections wait, the earlier failure still stands. Once one has moved, only a
      // failure of the new sync may show, or none.
      if (everySectionWaits(record.catalog)) {
        EXPECT_EQ(standing(record), earlier);
      } else {
        const std::optional<ZelvoFailure> own = record.catalog.failure();
        EXPECT_EQ(standing(record), own ? testing::summary(*own) : "none");
      }
    }
    earlier = standing(controller.record(account->id));
    EXPECT_EQ(earlier.rfind(example.finallyStanding, 0), 0u) << earlier;
  }
}

// The container may go away while a sync runs (the program exiting): the jobs of the destroyed
// controller end at their next step and touch nothing of it, and what they waited for is still
// stored whole.
TEST_F(SyncControllerTest, ControllerDestroyedMidSyncLeavesTheStoredChangesWhole) {
  create();
  struct Case {
    const char* name;
    int liveDelayMs;
    int guideDelayMs;
    QString awaitedPath;
    QString awaitedQuery;
    int channels;
  };
  for (const Case& example : std::vector<Case>{
           {"while the channels load", 300, 0, kXtreamApi, u"get_live_streams"_s, 4},
           {"while the guide loads", 0, 300, kGuide, {}, 5},
       }) {
    SCOPED_TRACE(example.name);
    serveXtream(example.channels, example.liveDelayMs);
    guideAnswer.delayMs = example.guideDelayMs;
    // Both cases use one server whose requests add up, so each case compares with the counts from
    // before its own sync.
    const qsizetype guidesBefore = requestsFor(kGuide);
    const qsizetype awaitedBefore = requestsFor(example.awaitedPath, example.awaitedQuery);
    // A second controller, because the fixture's own belongs to the container. The shared handles
    // keep the repositories usable after it is destroyed.
    auto own = std::make_unique<SyncController>(
        container.providers.share(catalogSyncProvider),
        container.providers.share(epgRepositoryProvider),
        container.providers.share(accountRepositoryProvider),
        container.providers.share(appSettingsProvider), container.providers.share(clockProvider));
    QCoro::Task<> sync = own->start(reread());
    // Makes sure the job is suspended on the awaited answer when the controller goes.
    ASSERT_TRUE(testing::waitUntil(
        [&] { return requestsFor(example.awaitedPath, example.awaitedQuery) > awaitedBefore; }));
    own.reset();
    // The task outlives its controller and still has to finish, or this wait would not end
    // normally.
    testing::waitFor(std::move(sync));

    const Account stored = reread();
    // The cases use 4 and 5 channels, so the second cannot pass on what the first stored.
    EXPECT_EQ(stored.liveCount, example.channels);
    EXPECT_EQ(stored.lastSyncedAt, container.time.clock().now());
    // A controller that is gone starts no guide refresh; one already under way finishes.
    EXPECT_EQ(requestsFor(kGuide), guidesBefore + (example.guideDelayMs > 0 ? 1 : 0));
  }
  // Only the second case fetched the guide, so a stored end at 30 hours shows that its import was
  // completed without the controller.
  const std::optional<GuideCoverage> coverage =
      testing::waitFor(container.providers.get(epgRepositoryProvider).coverage(account->id));
  ASSERT_TRUE(coverage);
  EXPECT_EQ(coverage->stop, kStart.addSecs(30 * 3600));
}

}  // namespace
}  // namespace zelvo
