/*
 * Drives a PlaybackController against a seeded library database, a loopback HTTP server, fake
 * engines and a clock the tests move by hand, and checks what it opens, shows, saves and counts
 * down. `start` creates a controller and waits for its first open or error, `playAt` and `endAt`
 * feed engine reports in, and the tests read back the engine's opened list and call log, the
 * controller's observable values and the stored progress. Timers move with `advance`, while
 * database and network work finishes in its own time and has to be awaited. The fixture holds one
 * controller at a time, so tests that loop over cases call `stop` before the next `start`.
 */
#include "features/player/controller/playback_controller.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSemaphore>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "core/time/time_providers.h"
#include "data/credentials/credential_store.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/settings/settings_providers.h"
#include "features/common/account_request.h"
#include "features/common/feature_providers.h"
#include "features/common/movie_details_source.h"
#include "features/player/fake_player_engine.h"
#include "support/data_container.h"
#include "support/http_test_server.h"
#include "support/player_fakes.h"
#include "support/progress_printer.h"
#include "support/qstring_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Failures show texts as text.
namespace zelvo {

namespace {

using std::chrono::milliseconds;
using testing::FakeEngines;
using testing::FakePlayerEngine;
using testing::HttpTestServer;
using testing::Response;
using testing::track;
using testing::tracksOf;

// The playlist account, active unless a test activates the other one. Its channels, movies and
// episodes carry their stream addresses in their rows.
const QString kAccount = u"home"_s;
const QString kXtream = u"remote"_s;

using zelvo::testing::streamOf;

// The text of the failure shown, or "(none)".
QString shownError(const PlaybackController& controller) {
  const std::shared_ptr<const PlaybackError>& error = controller.error().value();
  return error ? playbackErrorText(*error) : u"(none)"_s;
}

// The message of an InvalidPlaylistFailure shown, or "(other)".
QString invalidPlaylistMessage(const PlaybackController& controller) {
  const std::shared_ptr<const PlaybackError>& error = controller.error().value();
  // Each step passes a null on: no error shown, an error that is not a ZelvoFailure, or a
  // ZelvoFailure of another kind. All three end as "(other)", so a test that expects a message
  // fails with readable text and not with a null access.
  const ZelvoFailure* failure = error ? std::get_if<ZelvoFailure>(&*error) : nullptr;
  const InvalidPlaylistFailure* invalid = failure ? failure->as<InvalidPlaylistFailure>() : nullptr;
  return invalid ? invalid->message : u"(other)"_s;
}

// An account with a live category of two channels (the first with a guide), movies, and a series
// of three episodes stored out of order, wired as the program wires them, with the engine's
// factory making fake engines; and an Xtream account on a loopback server.
class PlaybackControllerTest : public ::testing::Test {
 protected:
  // The engine factory is replaced before a test can create a controller, and the account is
  // activated last, when its rows and the other account's credentials are in place.
  void SetUp() override {
    container.usePreferences();
    engines = FakeEngines::install(providers());
    // The clock is read once, so inside the lambda `now` is a fixed QDateTime that hides the
    // method of the same name. Both ends of the programme below are counted from that one moment.
    container.write([now = now()](db::Writer& writer) {
      for (const QString& id : {kAccount, kXtream}) {
        writer.insert<db::AccountsTable>(
            {.id = id,
             .name = id,
             .kind = id == kXtream ? AccountKind::xtream : AccountKind::m3u,
             .createdAt = QDateTime::fromSecsSinceEpoch(0)});
      }
      writer.insert<db::CategoriesTable>({.accountId = kAccount,
                                          .kind = ContentKind::live,
                                          .id = u"news"_s,
                                          .name = u"News"_s,
                                          .sortIndex = 0});
      // The last digit of the id becomes the sort index, so ch1, ch2 and ch3 sort as 1, 2 and 3,
      // which the adjacent channel test relies on. Only ch1 has an epgId, and it equals the
      // channelId of the programme stored below.
      for (const QString& id : {u"ch1"_s, u"ch2"_s, u"ch3"_s}) {
        writer.insert<db::ChannelsTable>(
            {.accountId = kAccount,
             .id = id,
             .name = u"Channel "_s + id,
             .categoryId = u"news"_s,
             .epgId = id == u"ch1" ? std::optional(u"one.tv"_s) : std::nullopt,
             .streamUrl = streamOf(id),
             .sortIndex = id.back().digitValue()});
      }
      // Four alike movies let a test that loops over cases take a new one for each case, so that
      // progress saved for one cannot be mistaken for that of the next.
      for (const QString& id : {u"m1"_s, u"m2"_s, u"m3"_s, u"m4"_s}) {
        writer.insert<db::MoviesTable>({.accountId = kAccount,
                                        .id = id,
                                        .name = u"Film "_s + id,
                                        .poster = u"http://img.test/"_s + id + u".jpg"_s,
                                        .year = 2001,
                                        .streamUrl = streamOf(id),
                                        .sortIndex = 0});
      }
      writer.insert<db::SeriesTable>({.accountId = kAccount,
                                      .id = u"s1"_s,
                                      .name = u"Show"_s,
                                      .cover = u"http://img.test/cover.jpg"_s,
                                      .year = 2020,
                                      .genre = u"Drama"_s,
                                      .sortIndex = 0});
      // Sorted by season and episode these are e1 (1, 1), e2 (1, 2) and e3 (2, 1), while the order
      // of insertion is e3, e1, e2. A lookup that followed insertion would therefore give wrong
      // neighbours. Only e1 has a still, which leaves e2 to show the fallback to the series cover.
      const struct {
        const char* id;
        qint64 season;
        qint64 episode;
        const char* still;
      } episodes[] = {
          {"e3", 2, 1, nullptr}, {"e1", 1, 1, "http://img.test/e1.jpg"}, {"e2", 1, 2, nullptr}};
      for (const auto& episode : episodes) {
        const QString id = QString::fromLatin1(episode.id);
        writer.insert<db::EpisodesTable>(
            {.accountId = kAccount,
             .id = id,
             .seriesId = u"s1"_s,
             .season = episode.season,
             .episode = episode.episode,
             .title = id,
             .streamUrl = streamOf(id),
             .still =
                 episode.still ? std::optional(QString::fromLatin1(episode.still)) : std::nullopt});
      }
      // The programme began ten minutes ago and runs for another twenty, so it is the current one
      // at the start and still is after a guide refresh 30 seconds later.
      writer.insert<db::EpgProgrammesTable>({.accountId = kAccount,
                                             .channelId = u"one.tv"_s,
                                             .start = now.addSecs(-600),
                                             .stop = now.addSecs(1200),
                                             .title = u"Evening news"_s,
                                             .image = u"http://img.test/news.jpg"_s});
      // This row has a container extension and no stream address, unlike the movies of the
      // playlist account.
      writer.insert<db::MoviesTable>({.accountId = kXtream,
                                      .id = u"x1"_s,
                                      .name = u"Remote film"_s,
                                      .poster = u"http://img.test/x1.jpg"_s,
                                      .containerExt = u"mp4"_s,
                                      .sortIndex = 0});
    });
    // The saved credentials hold the loopback server's own address, so requests for this account
    // arrive at the routes a test sets up. The save is awaited because a test may use the account
    // at once.
    testing::waitFor(
        providers()
            .get(credentialStoreProvider)
            .save(kXtream, XtreamCredentials(server.url().toString(), u"user"_s, u"secret"_s)));
    container.activate(kAccount);
  }

  // Waits for the disposal, so that the last save and the release of the engine happen while the
  // container still exists. A test that has already reset the controller skips this.
  void TearDown() override {
    if (controller) {
      testing::waitFor(controller->dispose());
    }
  }

  Providers& providers() { return container.providers; }
  LibraryRepository& library() { return providers().get(libraryRepositoryProvider); }
  const AppSettings& settings() { return providers().get(appSettingsProvider).settings(); }
  QDateTime now() const { return container.time.clock().now(); }
  // Gives the engine made last. After a further `start` that is the new controller's engine, whose
  // opened list and call log begin empty, so expected lists need not count earlier cases.
  FakePlayerEngine& engine() const { return engines->last(); }

  // Starts a player on the target and waits until its first load has ended.
  void start(const PlayTargetPtr& target) {
    controller = PlaybackController::create(providers(), target);
    // Either outcome ends the wait, because a target that cannot be found opens nothing and only
    // shows an error. A failed ASSERT here leaves this helper but not the test that called it.
    ASSERT_TRUE(testing::waitUntil(
        [&] { return !engine().opened().empty() || controller->error().value() != nullptr; }));
  }
  // Disposes of the player and waits for it.
  void stop() {
    // The controller is let go only after its disposal has finished. The reset also tells TearDown
    // that nothing is left to dispose of.
    testing::waitFor(controller->dispose());
    controller.reset();
  }
  void load(const PlayTargetPtr& target) { testing::waitFor(controller->load(target)); }
  void advance(milliseconds span) { container.time.advance(span); }

  // The engine reports playback at `position` of `duration`.
  void playAt(milliseconds position, milliseconds duration = 120'000ms) {
    // The length and the playing flag are reported before the position, so the position arrives
    // when its length is already known. A duration of 0 stands for an unknown length.
    engine().report([duration](EngineState& state) {
      state.playing = true;
      state.buffering = false;
      state.duration = duration;
    });
    engine().reportPosition(position);
  }

  // The engine reports playback at `end` and then the end of the file there.
  void endAt(milliseconds end, milliseconds duration = 60'000ms) {
    // The position has to come before the completed flag, since the controller judges the end of
    // the file by how far playback got. With the default length `endAt(60'000ms)` is an end at the
    // full 60 s, while 37 s of an hour is an end far too early.
    playAt(end, duration);
    engine().report([](EngineState& state) {
      state.completed = true;
      state.playing = false;
    });
  }

  std::optional<WatchProgress> progressOf(ProgressKind kind, const QString& id) {
    return testing::waitFor(library().progress(kAccount, kind, id));
  }
  // Counts the rows of all accounts and kinds, so a save under a wrong id or kind shows up as
  // well.
  qint64 progressRows() {
    return testing::waitFor(providers().get(databaseProvider).read([](db::Reader& reader) {
      return qint64(reader.select<db::WatchProgressEntriesTable>().size());
    }));
  }
  QStringList openedAddresses() const {
    QStringList addresses;
    for (const FakePlayerEngine::Opened& opened : engine().opened()) {
      addresses.append(opened.address);
    }
    return addresses;
  }

  // C++ destroys members in reverse order: the controller goes first, then the engines and the
  // container, and the server last. A request still under way at the end therefore has a server to
  // talk to.
  HttpTestServer server;
  testing::DataContainer container;
  std::shared_ptr<FakeEngines> engines;
  std::shared_ptr<PlaybackController> controller;
};

TEST_F(PlaybackControllerTest, ShowsAndOpensEachKindOfTarget) {
  // The rewriter is put in place before the controller exists. The suffix it adds makes it visible
  // in the opened addresses that both the first load and a later one went through it.
  providers().override(streamUrlRewriterProvider,
                       std::make_shared<StreamUrlRewriter>([](const QString& address) -> QString {
                         return address + u"#rewritten"_s;
                       }));
  const PlayTargetPtr live = PlayTarget::live(u"ch1"_s);
  start(live);
  EXPECT_TRUE(engine().hardwareDecoding());
  ASSERT_EQ(engine().opened().size(), 1u) << shownError(*controller).toStdString();
  EXPECT_EQ(engine().opened()[0].address, streamOf(u"ch1"_s) + u"#rewritten"_s);
  EXPECT_TRUE(engine().opened()[0].live);
  const std::shared_ptr<const NowPlaying> channel = controller->nowPlaying().value();
  ASSERT_TRUE(channel);
  EXPECT_EQ(channel->target, live);
  EXPECT_EQ(channel->title, u"Channel ch1"_s);
  EXPECT_EQ(channel->categoryName, u"News"_s);
  ASSERT_TRUE(channel->guide && channel->guide->now);
  EXPECT_EQ(channel->guide->now->title, u"Evening news"_s);
  // The picture of the programme on air serves as the channel's artwork.
  EXPECT_EQ(channel->artwork, u"http://img.test/news.jpg"_s);
  // The live watch is written apart from the opening of the stream, so the row may arrive a little
  // later and has to be waited for.
  EXPECT_TRUE(testing::waitUntil([&] {
    return progressOf(ProgressKind::live, u"ch1"_s).has_value();
  })) << "the live watch is recorded";

  // The same controller and engine go on with another kind of target, so the opened list grows and
  // `back()` is the newest entry. e2 lies in the middle: e1 comes before it in season 1, and e3 is
  // found across the season boundary.
  load(PlayTarget::episode(u"s1"_s, u"e2"_s));
  const std::shared_ptr<const NowPlaying> episode = controller->nowPlaying().value();
  EXPECT_EQ(engine().opened().back().address, streamOf(u"e2"_s) + u"#rewritten"_s);
  EXPECT_FALSE(engine().opened().back().live);
  EXPECT_EQ(episode->title, u"Show"_s);
  EXPECT_EQ(episode->genre, u"Drama"_s);
  EXPECT_EQ(episode->year, 2020);
  EXPECT_EQ(episode->episode->id.toString(), u"e2"_s);
  EXPECT_EQ(episode->previous->id.toString(), u"e1"_s);
  EXPECT_EQ(episode->next->id.toString(), u"e3"_s) << "the next season follows";
  EXPECT_EQ(episode->artwork, u"http://img.test/cover.jpg"_s) << "no still and no backdrop";
  EXPECT_FALSE(episode->channel);

  // The first episode shows the other side of both rules: its own still is preferred to the series
  // cover, and there is no episode before it.
  load(PlayTarget::episode(u"s1"_s, u"e1"_s));
  EXPECT_EQ(controller->nowPlaying().value()->artwork, u"http://img.test/e1.jpg"_s);
  EXPECT_FALSE(controller->nowPlaying().value()->previous);

  load(PlayTarget::movie(u"m1"_s));
  const std::shared_ptr<const NowPlaying> movie = controller->nowPlaying().value();
  EXPECT_EQ(movie->title, u"Film m1"_s);
  EXPECT_EQ(movie->year, 2001);
  EXPECT_EQ(movie->genre, std::nullopt) << "a playlist has no movie details";
  EXPECT_EQ(movie->artwork, u"http://img.test/m1.jpg"_s);
  EXPECT_EQ(shownError(*controller), u"(none)"_s);
}

TEST_F(PlaybackControllerTest, MissingItemsFailWithTheirTexts) {
  // The third case asks for an existing episode id under a series that does not exist, and the
  // text names the series. A missing episode is reported only where the series itself was found.
  const struct {
    PlayTargetPtr target;
    QString message;
  } cases[] = {
      {PlayTarget::live(u"gone"_s), u"Channel not found"_s},
      {PlayTarget::movie(u"gone"_s), u"Movie not found"_s},
      {PlayTarget::episode(u"gone"_s, u"e1"_s), u"Series not found"_s},
      {PlayTarget::episode(u"s1"_s, u"gone"_s), u"Episode not found"_s},
  };
  // A movie that works comes first, so that each failing load has a shown item it must leave
  // alone. The single opened entry at the end proves that none of the four reached the engine.
  start(PlayTarget::movie(u"m1"_s));
  const std::shared_ptr<const NowPlaying> shown = controller->nowPlaying().value();
  for (const auto& item : cases) {
    SCOPED_TRACE(item.message.toStdString());
    load(item.target);
    EXPECT_EQ(invalidPlaylistMessage(*controller), item.message);
    // This compares pointers, so it asks for the very same NowPlaying object and not just for one
    // with equal contents.
    EXPECT_EQ(controller->nowPlaying().value(), shown) << "the shown item stays";
    EXPECT_EQ(controller->target(), shown->target);
  }
  EXPECT_EQ(engine().opened().size(), 1u);
}

TEST_F(PlaybackControllerTest, RetryAfterTheFirstLoadFailedLoadsTheFailedTarget) {
  const PlayTargetPtr late = PlayTarget::live(u"late"_s);
  start(late);
  EXPECT_EQ(invalidPlaylistMessage(*controller), u"Channel not found"_s);
  EXPECT_FALSE(controller->nowPlaying().value());
  // With nothing shown yet, the controller names the failed target as its own, and `retry` depends
  // on that. Where an item is already shown, as in the test above, its target stays instead.
  EXPECT_EQ(controller->target(), late);

  // The channel appears only after the failure, so the retry can succeed only by looking in the
  // library again. The one opened address afterwards also shows that the first attempt opened
  // nothing.
  container.write([](db::Writer& writer) {
    writer.insert<db::ChannelsTable>({.accountId = kAccount,
                                      .id = u"late"_s,
                                      .name = u"Late"_s,
                                      .streamUrl = streamOf(u"late"_s),
                                      .sortIndex = 9});
  });
  testing::waitFor(controller->retry());
  EXPECT_EQ(shownError(*controller), u"(none)"_s);
  EXPECT_EQ(openedAddresses(), QStringList{streamOf(u"late"_s)});
  EXPECT_EQ(controller->nowPlaying().value()->target, late);
}

// The series details are kept for the next visit, but a failed fetch is not: Retry asks again.
TEST_F(PlaybackControllerTest, RetryAfterFailedSeriesDetailsAsksTheServerAgain) {
  container.activate(kXtream);
  const QString target = u"/player_api.php?action=get_series_info&series_id=s9"_s;
  server.route(target, Response{.status = 500});
  start(PlayTarget::episode(u"s9"_s, u"e7"_s));
  EXPECT_TRUE(shownError(*controller).startsWith(u"ServerErrorFailure"_s))
      << shownError(*controller).toStdString();
  // The failure comes from a request made with the account's credentials, and the password saved
  // in SetUp must not turn up in text meant for the screen.
  EXPECT_FALSE(shownError(*controller).contains(u"secret"_s));

  // Setting the same route again replaces the failing answer. If the controller or the details
  // source had kept the failed result, the retry would show the old error and never see this one.
  // The id and the container extension given here make up the end of the address, e7.mkv.
  server.route(target, Response{.body = R"({"info":{"name":"Remote show"},"episodes":{"1":[)"
                                        R"({"id":"e7","episode_num":1,"title":"One",)"
                                        R"("container_extension":"mkv"}]}})"});
  testing::waitFor(controller->retry());
  EXPECT_EQ(shownError(*controller), u"(none)"_s);
  ASSERT_EQ(engine().opened().size(), 1u);
  EXPECT_TRUE(engine().opened()[0].address.endsWith(u"/e7.mkv"_s))
      << engine().opened()[0].address.toStdString();
  EXPECT_EQ(controller->nowPlaying().value()->title, u"Remote show"_s);
}

TEST_F(PlaybackControllerTest, MovieDetailsGiveWayAfterSixSeconds) {
  container.activate(kXtream);
  // The server accepts the request but sends nothing until `releaseStalls`, so the only thing that
  // can end the wait is the clock moved by the test.
  server.route(
      u"/player_api.php?action=get_vod_info&vod_id=x1"_s,
      Response{.body = R"({"info":{"genre":"Noir","backdrop_path":["http://img.test/b.jpg"]}})",
               .interruption = testing::Interruption::stallBeforeHeaders()});
  // `start` cannot be used here: it waits for an opened stream or an error, and neither comes
  // until the clock has been advanced.
  controller = PlaybackController::create(providers(), PlayTarget::movie(u"x1"_s));
  ASSERT_TRUE(testing::waitUntil([&] { return !server.requests().isEmpty(); }));
  // Once a read queued now has answered, so has the movie's lookup: the details wait has begun.
  testing::waitFor(providers().get(databaseProvider).read([](db::Reader&) { return 0; }));
  // One millisecond short of the limit nothing may be opened, and the next millisecond must open
  // the movie. The pair pins the limit exactly, where a single long step would also accept a
  // shorter one.
  advance(kMovieDetailsLimit - 1ms);
  EXPECT_TRUE(engine().opened().empty()) << "still waiting for the details";

  advance(1ms);
  ASSERT_TRUE(testing::waitUntil([&] { return !engine().opened().empty(); }));
  const std::shared_ptr<const NowPlaying> movie = controller->nowPlaying().value();
  EXPECT_EQ(movie->title, u"Remote film"_s);
  // Giving up on the details is not a failure: the movie plays with what its row holds, so the
  // genre stays empty and the artwork is the poster and not the backdrop.
  EXPECT_EQ(movie->genre, std::nullopt);
  EXPECT_EQ(movie->artwork, u"http://img.test/x1.jpg"_s);
  EXPECT_EQ(shownError(*controller), u"(none)"_s);

  // The late answer still comes (and is kept for the next visit) before the test ends.
  server.releaseStalls();
  const std::shared_ptr<AccountRequest<std::optional<MovieDetails>>> details =
      providers().get(movieDetailsSourceProvider).details(u"x1"_s);
  EXPECT_TRUE(testing::waitUntil([&] { return details->value().has_value(); }));
}

TEST_F(PlaybackControllerTest, MovieDetailsInTimeGiveGenreAndBackdrop) {
  container.activate(kXtream);
  server.route(
      u"/player_api.php?action=get_vod_info&vod_id=x1"_s,
      Response{.body = R"({"info":{"genre":"Noir","backdrop_path":["http://img.test/b.jpg"]}})"});
  // The answer is not held back this time, so `start` sees the stream open without any movement of
  // the clock. The backdrop now takes the place of the stored poster.
  start(PlayTarget::movie(u"x1"_s));
  const std::shared_ptr<const NowPlaying> movie = controller->nowPlaying().value();
  EXPECT_EQ(movie->genre, u"Noir"_s);
  EXPECT_EQ(movie->artwork, u"http://img.test/b.jpg"_s);
}

TEST_F(PlaybackControllerTest, StoredProgressSetsTheStart) {
  // A position of 29 s is too little to resume from and starts at the beginning, while 40 s is
  // resumed. With the 31 s resumed in the test of early ends, the threshold lies above 29 s and no
  // higher than 31 s.
  const struct {
    const char* name;
    PlayTargetPtr target;
    milliseconds stored;
    std::optional<milliseconds> start;
  } cases[] = {
      {"movie at 40 s", PlayTarget::movie(u"m1"_s), 40'000ms, 40'000ms},
      {"movie at 29 s", PlayTarget::movie(u"m2"_s), 29'000ms, std::nullopt},
      {"episode at 40 s", PlayTarget::episode(u"s1"_s, u"e2"_s), 40'000ms, 40'000ms},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    const ProgressKind kind =
        item.target->kind == PlayKind::movie ? ProgressKind::movie : ProgressKind::episode;
    // The length comes before the position in this call, and swapping the two would still compile.
    // The length of an hour keeps the stored positions far from the end, so only their distance
    // from the beginning matters.
    testing::waitFor(library().saveProgress(kAccount, kind, item.target->id, 3'600'000ms,
                                            item.stored, item.target->seriesId));
    start(item.target);
    EXPECT_EQ(engine().opened().back().start, item.start);
    stop();
  }
}

TEST_F(PlaybackControllerTest, ProgressIsSavedFromFiveSecondsOfAKnownLength) {
  // The limit of five seconds is inclusive: 4'900 ms is not saved and 5'000 ms is. The last case
  // is far enough in, but its length of 0 means unknown, and then nothing is saved. The clock is
  // not moved, so the save comes from the disposal in `stop`.
  const struct {
    const char* movie;
    milliseconds position;
    milliseconds duration;
    std::optional<qint64> saved;
  } cases[] = {
      {"m1", 4'900ms, 120'000ms, std::nullopt},
      {"m2", 5'000ms, 120'000ms, 5'000},
      {"m3", 16'000ms, 120'000ms, 16'000},
      {"m4", 16'000ms, 0ms, std::nullopt},
  };
  // The expected total runs 0, 1, 2, 2 over the four cases. Checking it each time catches a row
  // written under some other id, which the lookup by movie would miss.
  qint64 rows = 0;
  for (const auto& item : cases) {
    SCOPED_TRACE(item.movie);
    start(PlayTarget::movie(QString::fromLatin1(item.movie)));
    playAt(item.position, item.duration);
    stop();
    const std::optional<WatchProgress> progress =
        progressOf(ProgressKind::movie, QString::fromLatin1(item.movie));
    EXPECT_EQ(progress ? std::optional(progress->positionMs) : std::nullopt, item.saved);
    rows += item.saved ? 1 : 0;
    EXPECT_EQ(progressRows(), rows);
  }
}

TEST_F(PlaybackControllerTest, ProgressIsSavedEveryFifteenSecondsAndBeforeTheNextLoad) {
  start(PlayTarget::movie(u"m1"_s));
  playAt(20'000ms);
  // The save must not come a millisecond early, and the next step of one millisecond brings it.
  // The write itself runs in the background, which is why the row is then waited for.
  advance(PlaybackController::kProgressPeriod - 1ms);
  EXPECT_FALSE(progressOf(ProgressKind::movie, u"m1"_s));
  advance(1ms);
  ASSERT_TRUE(
      testing::waitUntil([&] { return progressOf(ProgressKind::movie, u"m1"_s).has_value(); }));
  EXPECT_EQ(progressOf(ProgressKind::movie, u"m1"_s)->positionMs, 20'000);

  // The clock stands still from here on, so the periodic save cannot be what stores 31 s: it has
  // to be the save made by `load`. That save is finished when `load` returns, so the row is read
  // without waiting.
  engine().reportPosition(31'000ms);
  load(PlayTarget::movie(u"m2"_s));
  EXPECT_EQ(progressOf(ProgressKind::movie, u"m1"_s)->positionMs, 31'000);
}

// The screen closes without waiting: the controller lives on until the progress is saved and the
// engine released.
TEST_F(PlaybackControllerTest, AnUnawaitedDisposeStillSavesAndReleases) {
  start(PlayTarget::episode(u"s1"_s, u"e1"_s));
  playAt(16'000ms);
  // A weak pointer watches the controller without keeping it alive. Once the test drops its own
  // pointer below, only the running disposal can hold the controller, and it must let go when it
  // is done.
  const std::weak_ptr<PlaybackController> watched = controller;
  controller->dispose();
  controller.reset();
  ASSERT_TRUE(testing::waitUntil([&] { return engines->alive() == 0; }));
  EXPECT_TRUE(watched.expired());
  const std::optional<WatchProgress> progress = progressOf(ProgressKind::episode, u"e1"_s);
  ASSERT_TRUE(progress);
  EXPECT_NEAR(double(progress->positionMs), 16'000.0, 1'500.0);
  EXPECT_EQ(progress->seriesId, u"s1"_s);
  EXPECT_EQ(progressRows(), 1);
}

// A progress save that fails must not stop the next item from loading.
TEST_F(PlaybackControllerTest, AFailedProgressSaveStillLoadsTheNextItem) {
  start(PlayTarget::movie(u"m1"_s));
  playAt(20'000ms);
  // SQLite runs this trigger before each insert into the table and aborts the statement, so the
  // save of m1 at 20 s is certain to fail. It is created after playback has begun, just before the
  // load that makes the save. The row count of 0 at the end confirms that nothing got through.
  container.write([](db::Writer& writer) {
    writer.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON watch_progress"
        " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  });
  load(PlayTarget::movie(u"m2"_s));
  EXPECT_EQ(openedAddresses(), (QStringList{streamOf(u"m1"_s), streamOf(u"m2"_s)}));
  EXPECT_EQ(shownError(*controller), u"(none)"_s);
  EXPECT_EQ(progressRows(), 0);
}

// The screen may close from inside one of the engine's own reports: the engine goes afterwards.
TEST_F(PlaybackControllerTest, DisposingFromInsideAnEngineReportReleasesItLater) {
  start(PlayTarget::movie(u"m1"_s));
  QObject watcher;
  // The engine may report again with `completed` still set, and the flag keeps the watcher from
  // disposing of the controller a second time.
  bool disposing = false;
  engine().state().watch(&watcher, [&](const EngineState& state) {
    if (state.completed && !disposing) {
      disposing = true;
      controller->dispose();
    }
  });
  engine().report([](EngineState& state) { state.completed = true; });
  // The report has just returned and the engine must still exist: destroying it from within its
  // own report would pull the object away from under the running call. Its release follows later,
  // when control is back in the event loop.
  EXPECT_EQ(engines->alive(), 1);
  ASSERT_TRUE(testing::waitUntil([&] { return engines->alive() == 0; }));
  controller.reset();
}

TEST_F(PlaybackControllerTest, TheNextEpisodeStartsTenSecondsAfterTheEnd) {
  start(PlayTarget::episode(u"s1"_s, u"e1"_s));
  playAt(50'000ms, 60'000ms);
  std::vector<std::optional<int>> shown;
  QObject watcher;
  // The watcher is registered before the end of the file, so the list begins with the empty value
  // and then shows each step of the countdown, including any repeated or skipped number.
  controller->upNext().watch(&watcher,
                             [&shown](const std::optional<int>& left) { shown.push_back(left); });
  const QDateTime end = now();
  engine().reportPosition(60'000ms);
  engine().report([](EngineState& state) {
    state.completed = true;
    state.playing = false;
  });
  // The countdown shows 10 at once, and nine ticks of one second bring it down to 1. A further 999
  // ms leave it there with nothing new opened, and the last millisecond completes the 10'000 ms
  // and opens e2.
  for (int tick = 0; tick < 9; ++tick) {
    advance(PlaybackController::kUpNextTick);
  }
  advance(999ms);
  EXPECT_EQ(shown, (std::vector<std::optional<int>>{std::nullopt, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(engine().opened().size(), 1u);

  advance(1ms);
  ASSERT_TRUE(testing::waitUntil([&] { return engine().opened().size() == 2; }));
  EXPECT_EQ(end.msecsTo(now()), 10'000);
  EXPECT_EQ(engine().opened().back().address, streamOf(u"e2"_s));
  EXPECT_EQ(controller->upNext().value(), std::nullopt);
  // The finished episode is stored as completed at its full 60'000 ms before the next one has
  // opened.
  const std::optional<WatchProgress> finished = progressOf(ProgressKind::episode, u"e1"_s);
  ASSERT_TRUE(finished);
  EXPECT_TRUE(finished->completed);
  EXPECT_EQ(finished->positionMs, 60'000);
}

// An end of file counts as the end of the episode only where the position reached its length,
// as far as the engine or the stored progress know it: otherwise the stream broke off, which is a
// failure that keeps the resume point and starts no countdown. (A stream cut off part-way makes
// libmpv estimate a transport stream's length from what it could read.)
TEST_F(PlaybackControllerTest, AnEndShortOfTheKnownLengthFailsAndKeepsTheResumePoint) {
  // In the first case 37 s of an hour is about 1 %. In the second the engine's 37.1 s would make
  // 37 s look like the end, but the longer stored length decides. In the third no other length is
  // known, so 37 s of 37.1 s is enough. In the last, 95 % of 3'600'000 ms is 3'420'000 ms, and
  // 3'421'000 ms lies just past it.
  const struct {
    const char* name;
    std::optional<milliseconds> stored;  // the progress stored at 31 s, with this length
    milliseconds length;                 // as the engine reports it
    milliseconds end;                    // the position at the end of the file
    bool finished;
  } cases[] = {
      {"the engine's length", std::nullopt, 3'600'000ms, 37'000ms, false},
      {"the stored length", 3'600'000ms, 37'100ms, 37'000ms, false},
      {"at the engine's length, nothing stored", std::nullopt, 37'100ms, 37'000ms, true},
      {"within 5 % of the stored length", 3'600'000ms, 3'600'000ms, 3'421'000ms, true},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    if (item.stored) {
      testing::waitFor(library().saveProgress(kAccount, ProgressKind::episode, u"e1"_s,
                                              *item.stored, 31'000ms, u"s1"_s));
    }
    // The row is kept as it was before playback and compared as a whole after the retry. In the
    // first case it is empty and must stay empty, so even the 37 s played are not saved when the
    // stream breaks off.
    const std::optional<WatchProgress> before = progressOf(ProgressKind::episode, u"e1"_s);
    start(PlayTarget::episode(u"s1"_s, u"e1"_s));
    EXPECT_EQ(engine().opened().back().start, item.stored ? std::optional(31'000ms) : std::nullopt);
    endAt(item.end, item.length);
    if (item.finished) {
      EXPECT_EQ(shownError(*controller), u"(none)"_s);
      EXPECT_EQ(controller->upNext().value(), 10);
      EXPECT_TRUE(testing::waitUntil([&] {
        const std::optional<WatchProgress> after = progressOf(ProgressKind::episode, u"e1"_s);
        return after && after->completed;
      }));
    } else {
      EXPECT_EQ(shownError(*controller), u"The stream ended before the end of the video."_s);
      EXPECT_EQ(controller->upNext().value(), std::nullopt);
      // This passes both the ten seconds of a countdown and the time of the next periodic save, so
      // either one would show if the failure had left it running.
      advance(PlaybackController::kProgressPeriod);
      EXPECT_EQ(controller->upNext().value(), std::nullopt);
      const std::size_t opened = engine().opened().size();
      testing::waitFor(controller->retry());
      ASSERT_EQ(engine().opened().size(), opened + 1);
      EXPECT_EQ(engine().opened().back().start,
                item.stored ? std::optional(31'000ms) : std::nullopt)
          << "the retry resumes where the stored progress stood";
      EXPECT_EQ(progressOf(ProgressKind::episode, u"e1"_s), before);
    }
    stop();
    // The rows are deleted only after `stop`, because disposing of the controller can save
    // progress once more. Otherwise a length left by one case would decide the next.
    container.write([](db::Writer& writer) { writer.execute("DELETE FROM watch_progress"); });
  }
}

TEST_F(PlaybackControllerTest, NoCountdownWithoutANextEpisodeOrAutoplay) {
  // Each case takes away one condition for the countdown: the setting, a following episode, or
  // being an episode at all.
  const struct {
    const char* name;
    PlayTargetPtr target;
    bool autoplay;
  } cases[] = {
      {"autoplay off", PlayTarget::episode(u"s1"_s, u"e1"_s), false},
      {"last episode", PlayTarget::episode(u"s1"_s, u"e3"_s), true},
      {"movie", PlayTarget::movie(u"m1"_s), true},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    // The setting is written for each case before its controller starts, so the `false` of the
    // first case does not carry over to the other two.
    container.changeSettings({.autoplayNext = item.autoplay});
    start(item.target);
    endAt(60'000ms);
    // Twice the length of a countdown, so one that had been started unseen would have opened
    // something by now.
    advance(20'000ms);
    EXPECT_EQ(controller->upNext().value(), std::nullopt);
    EXPECT_EQ(engine().opened().size(), 1u);
    stop();
  }
}

TEST_F(PlaybackControllerTest, CancellingTheCountdownStaysOnTheEpisode) {
  start(PlayTarget::episode(u"s1"_s, u"e1"_s));
  endAt(60'000ms);
  advance(3'000ms);
  // Three of the ten seconds have gone, which leaves 7 and proves that a running countdown is
  // being cancelled. The 20 s that follow are far more than the rest of it.
  EXPECT_EQ(controller->upNext().value(), 7);
  controller->cancelUpNext();
  advance(20'000ms);
  EXPECT_EQ(controller->upNext().value(), std::nullopt);
  EXPECT_EQ(engine().opened().size(), 1u);
}

TEST_F(PlaybackControllerTest, RememberedTrackChoicesApplyOncePerLoad) {
  // Neither track on offer has a height of 480, and of 1080 and 720 the controller takes the
  // nearer, track 2. For audio, "ara" matches "ar", the first language in the settings, so track 2
  // wins over the English one. With no subtitle language set, subtitles are turned off.
  container.changeSettings({.defaultQuality = u"480"_s});
  EXPECT_EQ(settings().audioLanguages(), (QStringList{u"ar"_s, u"en"_s}));
  EXPECT_EQ(settings().subtitleLanguage(), std::nullopt);
  start(PlayTarget::movie(u"m1"_s));
  const EngineTracks tracks =
      tracksOf({track(u"1"_s, {}, {}, 1080), track(u"2"_s, {}, {}, 720)},
               {track(u"1"_s, u"eng"_s), track(u"2"_s, u"ara"_s)}, {track(u"1"_s, u"fre"_s)});
  engine().report([&tracks](EngineState& state) {
    state.tracks = std::make_shared<const EngineTracks>(tracks);
    state.track = {.video = u"1"_s, .audio = u"1"_s, .subtitle = u"1"_s};  // the stream's default
  });
  EXPECT_EQ(engine().calls(), (QStringList{u"audio 2"_s, u"subtitle no"_s, u"video 2"_s}));
  // An unrelated change still delivers the whole state with its tracks. Applying the choices again
  // at this point would undo a track the user has picked by hand in the meantime.
  engine().report([](EngineState& state) { state.buffer = 9'000ms; });
  EXPECT_EQ(engine().calls().size(), 3) << "once per load";

  // Index 2 is the first track handed to `tracksOf`, as the call "audio 1" shows, because two
  // entries stand before it in the list. Choosing English moves "en" to the front and keeps "ar"
  // as the second choice.
  testing::waitFor(controller->chooseAudio(tracks.audio[2]));
  EXPECT_EQ(engine().calls().back(), u"audio 1"_s);
  EXPECT_EQ(settings().audioLanguages(), (QStringList{u"en"_s, u"ar"_s}));

  // The track's three-letter "fre" is stored as the two-letter "fr". The undetermined "und" below
  // names no language and leaves the setting as it is, whereas choosing no track clears it.
  testing::waitFor(controller->chooseSubtitle(tracks.subtitle[2]));
  EXPECT_EQ(settings().subtitleLanguage(), u"fr"_s);
  testing::waitFor(controller->chooseSubtitle(track(u"4"_s, u"und"_s)));
  EXPECT_EQ(settings().subtitleLanguage(), u"fr"_s) << "an unknown language changes nothing";
  testing::waitFor(controller->chooseSubtitle(EngineTrack::noTrack()));
  EXPECT_EQ(engine().calls().back(), u"subtitle no"_s);
  EXPECT_EQ(settings().subtitleLanguage(), std::nullopt);
}

// While the next channel resolves, the engine still reports about the one before: those reports
// must not use up the new channel's track choices (nor show its failure).
TEST_F(PlaybackControllerTest, ReportsOfTheChannelBeforeAreNotTakenForTheNext) {
  const EngineTracks tracks = tracksOf({}, {track(u"1"_s, u"eng"_s), track(u"2"_s, u"ara"_s)}, {});
  const auto reportTracks = [&] {
    engine().report([&tracks](EngineState& state) {
      state.playing = true;
      state.tracks = std::make_shared<const EngineTracks>(tracks);
    });
  };
  start(PlayTarget::live(u"ch1"_s));
  reportTracks();
  EXPECT_EQ(engine().calls(), (QStringList{u"audio 2"_s, u"subtitle no"_s}));

  // A QCoro task starts running at once and returns here at its first wait, so the report below
  // falls in the middle of the lookup of ch2, while the engine still has ch1 open.
  QCoro::Task<> zapping = controller->load(PlayTarget::live(u"ch2"_s));
  // A live channel that is stopped and has an error normally counts as failed, so this report
  // would show a failure if it were taken to be about ch2.
  engine().report([](EngineState& state) {
    state.buffer = 4'000ms;
    state.playing = false;
    state.error = u"stream: the old channel stalled"_s;
  });
  testing::waitFor(std::move(zapping));
  EXPECT_EQ(engine().calls().size(), 2);
  EXPECT_EQ(shownError(*controller), u"(none)"_s);

  // The same tracks now belong to ch2, and the two choices are applied once more. Had the stray
  // report used them up, the log would still end after two calls.
  reportTracks();
  EXPECT_EQ(engine().calls(),
            (QStringList{u"audio 2"_s, u"subtitle no"_s, u"audio 2"_s, u"subtitle no"_s}));
}

TEST_F(PlaybackControllerTest, ZappingTwiceWhileResolvingOpensOnlyTheSecond) {
  // The overtaken load can end in two ways, with a channel or with an error, and both must go
  // unnoticed: neither an opened stream nor a failure may appear over ch3.
  const struct {
    const char* name;
    QString first;
  } cases[] = {{"first resolves", u"ch2"_s}, {"first fails", u"gone"_s}};
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    start(PlayTarget::live(u"ch1"_s));
    const PlayTargetPtr second = PlayTarget::live(u"ch3"_s);
    QCoro::Task<> first = controller->load(PlayTarget::live(item.first));
    // The second load is awaited before the first, which is then awaited too, so the checks run
    // only after the overtaken load has had its chance to do harm.
    testing::waitFor(controller->load(second));
    testing::waitFor(std::move(first));
    EXPECT_EQ(openedAddresses(), (QStringList{streamOf(u"ch1"_s), streamOf(u"ch3"_s)}));
    EXPECT_EQ(controller->nowPlaying().value()->target, second);
    EXPECT_EQ(shownError(*controller), u"(none)"_s);
    EXPECT_FALSE(progressOf(ProgressKind::live, item.first)) << "no live watch for the first";
    stop();
  }
}

TEST_F(PlaybackControllerTest, EngineErrorsFailMoviesAndStoppedLiveChannels) {
  // An error ends a movie even while it is playing. A live channel that plays on is left alone,
  // and it fails only once playback has stopped.
  const struct {
    const char* name;
    PlayTargetPtr target;
    bool playing;
    bool fails;
  } cases[] = {
      {"movie", PlayTarget::movie(u"m1"_s), true, true},
      {"live still playing", PlayTarget::live(u"ch1"_s), true, false},
      {"live stopped", PlayTarget::live(u"ch1"_s), false, true},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    start(item.target);
    engine().report([&item](EngineState& state) {
      state.playing = item.playing;
      state.error = u"Failed to open the stream."_s;
    });
    EXPECT_EQ(shownError(*controller), item.fails ? u"Failed to open the stream."_s : u"(none)"_s);
    if (item.fails) {
      // Text reported by the engine is held as a PlaybackFailure, a different alternative of the
      // error than the ZelvoFailure used for items that cannot be found.
      EXPECT_TRUE(std::holds_alternative<PlaybackFailure>(*controller->error().value()));
      engine().report([](EngineState& state) { state.error = u"a later error"_s; });
      EXPECT_EQ(shownError(*controller), u"Failed to open the stream."_s) << "the first stays";
    }
    stop();
  }
}

TEST_F(PlaybackControllerTest, SeekingStaysWithinTheBufferOrTheDuration) {
  // Traced in seconds: 3 - 10 is below zero and becomes 0, 50 + 10 is cut to the live edge at 55,
  // and 95 + 10 is cut to the length of 100. A length of 0 means unknown and sets no upper limit,
  // so 5 + 10 gives 15. Only the live seek that ends short of the edge counts as behind live.
  const struct {
    const char* name;
    PlayTargetPtr target;
    milliseconds position;
    milliseconds limit;  // the live edge, or the duration
    milliseconds delta;
    QString seek;
    bool behindLive;
  } cases[] = {
      {"live back past the start", PlayTarget::live(u"ch1"_s), 3'000ms, 60'000ms, -10'000ms,
       u"seek 0"_s, true},
      {"live ahead past the edge", PlayTarget::live(u"ch1"_s), 50'000ms, 55'000ms, 10'000ms,
       u"seek 55000"_s, false},
      {"movie past its end", PlayTarget::movie(u"m1"_s), 95'000ms, 100'000ms, 10'000ms,
       u"seek 100000"_s, false},
      {"movie of unknown length", PlayTarget::movie(u"m1"_s), 5'000ms, 0ms, 10'000ms,
       u"seek 15000"_s, false},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    start(item.target);
    const bool live = item.target->kind == PlayKind::live;
    // The limit goes into the buffer for a live channel and into the duration for a movie. Both
    // fields have the same type, so the conditional yields the field itself and can be assigned
    // to.
    engine().report(
        [&](EngineState& state) { (live ? state.buffer : state.duration) = item.limit; });
    engine().reportPosition(item.position);
    controller->seekBy(item.delta);
    EXPECT_EQ(engine().calls().back(), item.seek);
    EXPECT_EQ(controller->behindLive().value(), item.behindLive);
    stop();
  }
}

TEST_F(PlaybackControllerTest, PausingLiveFallsBehindUntilGoingLive) {
  start(PlayTarget::live(u"ch1"_s));
  engine().report([](EngineState& state) {
    state.playing = true;
    state.buffer = 42'000ms;
  });
  controller->togglePlay();
  EXPECT_EQ(engine().calls().back(), u"pause"_s);
  EXPECT_TRUE(controller->behindLive().value());
  // Going live seeks to the end of the buffer, 42'000 ms, before it plays, so playback does not
  // first go on from the paused point. `mid(1)` leaves out the pause logged above.
  controller->goLive();
  EXPECT_EQ(engine().calls().mid(1), (QStringList{u"seek 42000"_s, u"play"_s}));
  EXPECT_FALSE(controller->behindLive().value());

  // A movie has no live edge to fall behind, so pausing it in the same way must leave the flag
  // unset.
  load(PlayTarget::movie(u"m1"_s));
  engine().report([](EngineState& state) { state.playing = true; });
  controller->togglePlay();
  EXPECT_FALSE(controller->behindLive().value());
}

TEST_F(PlaybackControllerTest, AdjacentChannelsStayInTheCategory) {
  start(PlayTarget::live(u"ch2"_s));
  // `true` asks for the following channel and `false` for the one before. ch2 has sort index 2 and
  // so lies between ch1 and ch3. With a movie loaded the same call finds nothing.
  const std::optional<Channel> next = testing::waitFor(controller->adjacentChannel(true));
  const std::optional<Channel> previous = testing::waitFor(controller->adjacentChannel(false));
  EXPECT_EQ(next ? next->id : u"(none)"_s, u"ch3"_s);
  EXPECT_EQ(previous ? previous->id : u"(none)"_s, u"ch1"_s);
  load(PlayTarget::movie(u"m1"_s));
  EXPECT_FALSE(testing::waitFor(controller->adjacentChannel(true)));
}

TEST_F(PlaybackControllerTest, TheGuideIsRefreshedEveryThirtySeconds) {
  start(PlayTarget::live(u"ch1"_s));
  const std::shared_ptr<const NowPlaying> before = controller->nowPlaying().value();
  EXPECT_FALSE(before->guide->next);
  // The new programme begins at 1'200 s, the moment the current one ends, so it can only appear as
  // the next one. It is stored after the start, which means that only a refresh can bring it in.
  container.write([now = now()](db::Writer& writer) {
    writer.insert<db::EpgProgrammesTable>({.accountId = kAccount,
                                           .channelId = u"one.tv"_s,
                                           .start = now.addSecs(1'200),
                                           .stop = now.addSecs(3'000),
                                           .title = u"Late show"_s});
  });
  advance(PlaybackController::kGuidePeriod - 1ms);
  // Compares pointers: until the period is over the very same object is shown. A refresh publishes
  // a new NowPlaying with the new guide and the old target, and that change of pointer is what the
  // wait below looks for.
  EXPECT_EQ(controller->nowPlaying().value(), before);
  advance(1ms);
  ASSERT_TRUE(testing::waitUntil([&] { return controller->nowPlaying().value() != before; }));
  const std::shared_ptr<const NowPlaying> after = controller->nowPlaying().value();
  EXPECT_EQ(after->target, before->target);
  ASSERT_TRUE(after->guide && after->guide->next);
  EXPECT_EQ(after->guide->next->title, u"Late show"_s);
  EXPECT_EQ(after->guide->now, before->guide->now);
}

// A guide kept in a database of its own, whose reads the test can hold back.
class HeldGuideTest : public PlaybackControllerTest {
 protected:
  // The base class goes first, since it seeds the library and fills the providers. The guide
  // repository is then replaced before any controller asks for it. The title "Held news" differs
  // from the "Evening news" of the library, so a test can tell which database answered.
  void SetUp() override {
    PlaybackControllerTest::SetUp();
    guide = std::make_shared<ZelvoDatabase>(folder.filePath(u"guide.sqlite"_s), folder.path());
    testing::waitFor(guide->write([now = now()](db::Writer& writer) {
      writer.insert<db::AccountsTable>({.id = kAccount,
                                        .name = kAccount,
                                        .kind = AccountKind::m3u,
                                        .createdAt = QDateTime::fromSecsSinceEpoch(0)});
      writer.insert<db::EpgProgrammesTable>({.accountId = kAccount,
                                             .channelId = u"one.tv"_s,
                                             .start = now.addSecs(-600),
                                             .stop = now.addSecs(1200),
                                             .title = u"Held news"_s});
    }));
    providers().override(
        epgRepositoryProvider,
        std::make_shared<EpgRepository>(guide, providers().share(httpClientProvider),
                                        providers().share(credentialStoreProvider), folder.path(),
                                        providers().share(clockProvider)));
  }

  // Holds the guide's reads back until release().
  void hold() {
    // The semaphore starts at zero, so this read blocks the guide's database, and reads queued
    // after it have to wait. The library is a separate database and goes on answering. The lambda
    // holds its own pointer to the semaphore, and each `hold` needs a `release` to end the block.
    held = guide->read([gate = gate](db::Reader&) {
      gate->acquire();
      return 0;
    });
  }
  // Lets the held reads go and waits until their answers have arrived.
  void release() {
    gate->release();
    testing::waitFor(std::move(*held));
    // A read queued last is answered last, so when it returns, the reads that were waiting behind
    // the held one have been answered too.
    testing::waitFor(guide->read([](db::Reader&) { return 0; }));
  }

  QTemporaryDir folder;
  std::shared_ptr<ZelvoDatabase> guide;
  std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>();
  std::optional<QCoro::Task<int>> held;
};

TEST_F(HeldGuideTest, AGuideRefreshThatReturnsAfterASwitchIsDropped) {
  start(PlayTarget::live(u"ch1"_s));
  // Makes sure that the guide comes from the held database. Without this the test could pass while
  // holding back reads that nobody makes.
  EXPECT_EQ(controller->nowPlaying().value()->guide->now->title, u"Held news"_s);
  hold();
  advance(PlaybackController::kGuidePeriod);  // the refresh waits behind the held read

  const PlayTargetPtr movie = PlayTarget::movie(u"m1"_s);
  // This load can finish while the guide is blocked, because a movie needs no guide. The late
  // answer for ch1 then arrives when the movie is already shown, and the unchanged pointer after
  // `release` proves that it was not put on the screen.
  load(movie);
  const std::shared_ptr<const NowPlaying> shown = controller->nowPlaying().value();
  release();
  EXPECT_EQ(controller->nowPlaying().value(), shown);
  EXPECT_EQ(shown->target, movie);
  EXPECT_FALSE(shown->guide);
}

}  // namespace
}  // namespace zelvo
