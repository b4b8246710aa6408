#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/settings/settings_providers.h"
#include "features/player/controller/playback_controller.h"
#include "features/player/silent_mpv_engines.h"
#include "support/data_container.h"
#include "support/http_test_server.h"
#include "support/media/media_clips.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The id of the first real track of the list whose language or height matches.
QString idWhere(const std::vector<EngineTrack>& tracks,
                const std::function<bool(const EngineTrack&)>& matches) {
  const auto found = std::find_if(tracks.begin() + 2, tracks.end(), matches);
  return found == tracks.end() ? u"(none)"_s : found->id;
}

// The controller over real libmpv, playing the three-height, two-language clip from the loopback
// server: the remembered choices select the tracks libmpv reports.
TEST(PlaybackControllerMpvTest, RememberedChoicesSelectTheClipsTracks) {
  testing::HttpTestServer server;
  testing::DataContainer container;
  container.usePreferences();
  Providers& providers = container.providers;
  const QTemporaryDir cacheFolder;
  testing::useSilentMpvEngines(providers, cacheFolder.path());
  const QUrl address = testing::serveClip(server, u"/movie/clip.mp4"_s, u"movie.mp4"_s);
  container.addPlaylistAccount(u"home"_s);
  container.write([address](db::Writer& writer) {
    writer.insert<db::MoviesTable>({.accountId = u"home"_s,
                                    .id = u"clip"_s,
                                    .name = u"Clip"_s,
                                    .streamUrl = address.toString(),
                                    .sortIndex = 0});
  });
  container.changeSettings(
      {.activeAccountId = [] { return std::optional(u"home"_s); }, .defaultQuality = u"720"_s});

  const std::shared_ptr<PlaybackController> controller =
      PlaybackController::create(providers, PlayTarget::movie(u"clip"_s));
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
  EXPECT_EQ(controller->error().value(), nullptr);
  testing::waitFor(controller->dispose());
}

}  // namespace
}  // namespace zelvo
