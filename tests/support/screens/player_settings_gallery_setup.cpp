#include "support/screens/player_settings_gallery_setup.h"

#include <QDateTime>
#include <QObject>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/session/session_providers.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "features/player/fake_player_engine.h"
#include "features/player/playback_controller.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QString kAccount = u"home"_s;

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
  const std::shared_ptr<FakeEngines> engines = FakeEngines::install(providers);
  providers.override(activeAccountIdProvider,
                     std::make_shared<Observable<std::optional<QString>>>(kAccount));
  zelvo::testing::waitFor(providers.get(databaseProvider).write([](db::Writer& writer) {
    writer.insert<db::AccountsTable>({.id = kAccount,
                                      .name = kAccount,
                                      .kind = AccountKind::m3u,
                                      .createdAt = QDateTime::fromSecsSinceEpoch(0)});
    writer.insert<db::ChannelsTable>({.accountId = kAccount,
                                      .id = u"ch1"_s,
                                      .name = u"Channel one"_s,
                                      .streamUrl = u"http://stream.test/ch1"_s,
                                      .sortIndex = 0});
    writer.insert<db::MoviesTable>({.accountId = kAccount,
                                    .id = u"m1"_s,
                                    .name = u"Film"_s,
                                    .streamUrl = u"http://stream.test/m1"_s,
                                    .sortIndex = 0});
  }));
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
    state.playing = true;
    state.buffering = false;
    state.width = 1920;
    state.height = 1080;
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
