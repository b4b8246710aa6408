#include "support/screens/player_settings_gallery_setup.h"

#include <QObject>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "data/session/session_providers.h"
#include "features/player/controller/playback_controller.h"
#include "features/player/fake_player_engine.h"
#include "support/player_fakes.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// Keeps the player until the stage ends.
class SettingsGalleryHolder : public QObject {
 public:
  explicit SettingsGalleryHolder(SettingsGalleryPlayer started) : player(std::move(started)) {}

  SettingsGalleryPlayer player;
};

EngineTrack withChannels(EngineTrack audio, int channels) {
  audio.decodedChannels = channels;
  return audio;
}

}  // namespace

SettingsGalleryPlayer startSettingsGalleryPlayer(ScreenStage& stage, PlayTargetPtr target) {
  giveStageItsOwnData(stage);
  Providers& providers = stage.providers();
  const std::shared_ptr<FakeEngines> engines = installFakePlayer(providers);
  providers.override(activeAccountIdProvider,
                     std::make_shared<Observable<std::optional<QString>>>(kPlayerAccount));
  SettingsGalleryPlayer player{PlaybackController::create(providers, std::move(target)), engines};
  const bool open = zelvo::testing::waitUntil([&] {
    return engines->made() > 0 && !engines->last().opened().empty() &&
           player.controller->nowPlaying().value() != nullptr;
  });
  if (!open) {
    throw std::runtime_error("the settings gallery's player did not open");
  }
  return stage.make<SettingsGalleryHolder>(std::move(player)).player;
}

void reportSettingsGalleryStream(FakePlayerEngine& engine) {
  engine.report([](EngineState& state) {
    state.tracks = std::make_shared<const EngineTracks>(
        tracksOf({track(u"1"_s, {}, {}, 1080), track(u"2"_s, {}, {}, 720)},
                 {withChannels(track(u"1"_s, u"eng"_s), 6), withChannels(track(u"2"_s), 2)},
                 {track(u"1"_s, u"fre"_s), track(u"2"_s, u"ara"_s), track(u"3"_s, u"eng"_s)}));
    state.track = {.video = u"auto"_s, .audio = u"1"_s, .subtitle = u"2"_s};
    showMovingVideo(state);
    state.rate = 1.25;
  });
}

QVariantMap preparePlayerSettingsGallery(ScreenStage& stage) {
  const SettingsGalleryPlayer player =
      startSettingsGalleryPlayer(stage, PlayTarget::movie(u"m1"_s));
  reportSettingsGalleryStream(player.engines->last());
  return {{u"controller"_s, QVariant::fromValue(player.controller)}};
}

}  // namespace zelvo::testing
