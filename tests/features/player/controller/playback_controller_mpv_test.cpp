/*
 * Runs the playback controller against real libmpv and a loopback HTTP server, so that track
 * choice, failure handling and logging are checked on what the engine truly reports. A test first
 * writes an account and its films or episodes to the database and sets the settings, then creates
 * the controller for one of them, which starts playing it. It polls until the state it wants, or
 * an error, appears. The controller is disposed of and waited for before the test ends, and before
 * stored progress or log lines are read.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <algorithm>
#include <memory>

#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/library_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/settings/settings_providers.h"
#include "features/player/controller/playback_controller.h"
#include "features/player/engine/mpv_engine.h"
#include "features/player/silent_mpv_engines.h"
#include "support/data_container.h"
#include "support/http_test_server.h"
#include "support/media/media_clips.h"
#include "support/message_log.h"
#include "support/progress_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The id of the first real track of the list whose language or height matches.
QString idWhere(const std::vector<EngineTrack>& tracks,
                const std::function<bool(const EngineTrack&)>& matches) {
  // The search starts after two leading entries that are not real tracks, so the list must hold at
  // least those two.
  const auto found = std::find_if(tracks.begin() + 2, tracks.end(), matches);
  return found == tracks.end() ? u"(none)"_s : found->id;
}

// The controller over real libmpv, playing the three-height, two-language clip from the loopback
// server: the remembered choices select the tracks libmpv reports.
TEST(PlaybackControllerMpvTest, RememberedChoicesSelectTheClipsTracks) {
  // The server is declared first and so destroyed last: the container and its engines are gone
  // before the address they play from.
  testing::HttpTestServer server;
  testing::SilentMpvContainer container;
  Providers& providers = container.providers;
  const QUrl address = testing::serveClip(server, u"/movie/clip.mp4"_s, u"movie.mp4"_s);
  container.addPlaylistAccount(u"home"_s);
  container.write([address](db::Writer& writer) {
    writer.insert<db::MoviesTable>({.accountId = u"home"_s,
                                    .id = u"clip"_s,
                                    .name = u"Clip"_s,
                                    .streamUrl = address.toString(),
                                    .sortIndex = 0});
  });
  // The quality is the only track choice this test sets; the Arabic sound and the switched-off
  // subtitles expected below come from the settings it leaves alone.
  container.changeSettings(
      {.activeAccountId = [] { return std::optional(u"home"_s); }, .defaultQuality = u"720"_s});

  const std::shared_ptr<PlaybackController> controller =
      PlaybackController::create(providers, PlayTarget::movie(u"clip"_s));
  // Polled until it holds, because libmpv reports its tracks only once it has opened the clip.
  // More than two audio entries means that a real track has arrived; until then there is nothing
  // to compare.
  const auto selected = [&] {
    const PlayerEngine* engine = controller->engine();
    const EngineState& state = engine->state().value();
    const EngineTracks& tracks = *state.tracks;
    return tracks.audio.size() > 2 &&
           state.track.audio ==
               idWhere(tracks.audio,
                       [](const EngineTrack& track) { return track.language == u"ara"; }) &&
           state.track.video ==
               idWhere(tracks.video,
                       [](const EngineTrack& track) { return track.height == 720; }) &&
           state.track.subtitle == u"no";
  };
  EXPECT_TRUE(testing::waitUntil(selected));
  // Checked after the wait, so a failure that came along with the right tracks would still show.
  EXPECT_EQ(controller->error().value(), nullptr);
  testing::waitFor(controller->dispose());
}

// A 60 s episode resumed at 31 s over a connection that fails past 62 % of its bytes: libmpv asks
// again and again, then reports the end of the file, short of the end of the episode (its length
// estimated from what it could read). That is a failure: the resume point stays and no countdown
// starts.
TEST(PlaybackControllerMpvTest, AnEpisodeCutOffPartWayFailsAndKeepsItsResumePoint) {
  testing::HttpTestServer server;
  testing::SilentMpvContainer container;
  Providers& providers = container.providers;
  // The cut is counted in bytes of the real clip. If the bytes are spread evenly, 62 % of 60 s is
  // about 37 s, past the resume point at 31 s, so some of the episode does play before the
  // connection fails.
  const qsizetype size = testing::mediaClip(u"red_over_blue.ts"_s).size();
  const QUrl address =
      testing::serveClipCutAt(server, u"/series/e1.ts"_s, u"red_over_blue.ts"_s, size * 62 / 100);
  container.addPlaylistAccount(u"home"_s);
  // Used twice, for the stored row and for the comparison at the end. The update time of zero
  // makes even a rewrite with the same position visible, as it would carry a newer time.
  const WatchProgress resumePoint{.accountId = u"home"_s,
                                  .kind = ProgressKind::episode,
                                  .itemId = u"e1"_s,
                                  .seriesId = u"s1"_s,
                                  .positionMs = 31'000,
                                  .durationMs = 60'000,
                                  .completed = false,
                                  .updatedAt = QDateTime::fromSecsSinceEpoch(0)};
  container.write([address, resumePoint](db::Writer& writer) {
    writer.insert<db::SeriesTable>(
        {.accountId = u"home"_s, .id = u"s1"_s, .name = u"Show"_s, .sortIndex = 0});
    // The second episode gives the controller something to count down to. Without it, and without
    // autoplay below, the missing countdown would prove nothing.
    for (const int episode : {1, 2}) {
      writer.insert<db::EpisodesTable>({.accountId = u"home"_s,
                                        .id = u"e%1"_s.arg(episode),
                                        .seriesId = u"s1"_s,
                                        .season = 1,
                                        .episode = episode,
                                        .title = u"Episode"_s,
                                        .streamUrl = address.toString()});
    }
    writer.insert<db::WatchProgressEntriesTable>({.accountId = resumePoint.accountId,
                                                  .kind = resumePoint.kind,
                                                  .itemId = resumePoint.itemId,
                                                  .seriesId = resumePoint.seriesId,
                                                  .positionMs = resumePoint.positionMs,
                                                  .durationMs = resumePoint.durationMs,
                                                  .completed = resumePoint.completed,
                                                  .updatedAt = resumePoint.updatedAt});
  });
  container.changeSettings(
      {.activeAccountId = [] { return std::optional(u"home"_s); }, .autoplayNext = true});
  LibraryRepository& library = providers.get(libraryRepositoryProvider);

  const std::shared_ptr<PlaybackController> controller =
      PlaybackController::create(providers, PlayTarget::episode(u"s1"_s, u"e1"_s));
  // The clip has no sound: its picture decodes into libmpv's null output, as under a video view.
  dynamic_cast<MpvEngine&>(*controller->engine()).enableVideo("null");
  // Waits for either outcome, so that a countdown started by mistake ends the wait at once and
  // fails on the check below rather than on a timeout.
  ASSERT_TRUE(testing::waitUntil([&] {
    return controller->error().value() != nullptr || controller->upNext().value().has_value();
  }));
  EXPECT_EQ(controller->upNext().value(), std::nullopt);
  ASSERT_NE(controller->error().value(), nullptr);
  // A copy, which stays valid whatever the controller does with its error when it is disposed of.
  const PlaybackError failure = *controller->error().value();
  EXPECT_TRUE(std::holds_alternative<PlaybackFailure>(failure))
      << playbackErrorText(failure).toStdString();
  // Five seconds past the resume point and a little short of the cut at about 37 s. This rules out
  // a failure at the start, which would also leave the resume point alone.
  EXPECT_GE(controller->engine()->position().value(), std::chrono::milliseconds{36'000})
      << "it played up to where the connection gave out";

  // Disposing comes before the read, so a save made while closing would be seen in the stored
  // progress.
  testing::waitFor(controller->dispose());
  EXPECT_EQ(testing::waitFor(library.progress(u"home"_s, ProgressKind::episode, u"e1"_s)),
            resumePoint);
}

// With our categories on, a play that fails tells what was opened, from where, what libmpv said
// and how it ended, in lines that hold none of the credentials the stream's address carries.
TEST(PlaybackControllerMpvTest, AFailedPlayIsToldInTheLogWithoutTheCredentials) {
  // Installed before anything else, so that the first line about opening the film is caught.
  const testing::MessageLog log(u"zelvo.*=true"_s);
  testing::HttpTestServer server;  // knows no stream: every request gets 404
  testing::SilentMpvContainer container;
  // Made-up credentials in the two places a stream address carries them: as path segments and as a
  // query parameter.
  const QString address =
      server.url(u"/movie/joe7x/pa55-s3cret/9.mp4"_s).toString() + u"?token=t0k3n-9"_s;
  container.addPlaylistAccount(u"home"_s);
  container.write([address](db::Writer& writer) {
    writer.insert<db::MoviesTable>({.accountId = u"home"_s,
                                    .id = u"m9"_s,
                                    .name = u"Film"_s,
                                    .streamUrl = address,
                                    .sortIndex = 0});
  });
  container.changeSettings({.activeAccountId = [] { return std::optional(u"home"_s); }});

  const std::shared_ptr<PlaybackController> controller =
      PlaybackController::create(container.providers, PlayTarget::movie(u"m9"_s));
  // The 404 reaches the controller through libmpv, so the error arrives some time after create()
  // returns.
  ASSERT_TRUE(testing::waitUntil([&] { return controller->error().value() != nullptr; }));
  testing::waitFor(controller->dispose());

  const QStringList lines = testing::MessageLog::ours();
  const QString all = lines.join(u'\n');
  // The colon and the space keep out the lines of zelvo.player.mpv, which are looked at separately
  // below.
  const QStringList player = lines.filter(u"zelvo.player: "_s);
  ASSERT_EQ(player.size(), 3) << all.toStdString();
  EXPECT_EQ(player[0], u"zelvo.player: opening movie m9"_s);
  // The two path segments are masked and the query is gone, while the server and the file name
  // stay, enough to tell which stream it was.
  EXPECT_EQ(player[1], u"zelvo.player: playing movie m9 from "_s +
                           server.url(u"/movie/***/***/9.mp4"_s).toString());
  // Only the beginning is fixed; the reason that follows is left open.
  EXPECT_TRUE(player[2].startsWith(u"zelvo.player: playing movie m9 failed: "_s))
      << all.toStdString();
  // libmpv's own messages must be in the log too, or the search for credentials below would pass
  // without having looked at them.
  EXPECT_FALSE(lines.filter(u"zelvo.player.mpv: "_s).isEmpty()) << all.toStdString();
  // Letter case is ignored, so a credential that was only changed to capitals would still be
  // found.
  for (const QString& secret : {u"joe7x"_s, u"pa55-s3cret"_s, u"t0k3n-9"_s}) {
    EXPECT_FALSE(all.contains(secret, Qt::CaseInsensitive)) << all.toStdString();
  }
}

}  // namespace
}  // namespace zelvo
