#include "support/screens/player_screen_setup.h"

#include <QDateTime>
#include <QObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/time/time_providers.h"
#include "data/db/tables.h"
#include "data/db/zelvo_database.h"
#include "data/providers/core_providers.h"
#include "data/session/session_providers.h"
#include "features/player/controller/playback_controller.h"
#include "features/player/engine/player_engine.h"
#include "features/player/screen/player_screen_model.h"
#include "features/player/silent_mpv_engines.h"
#include "support/http_test_server.h"
#include "support/media/media_clips.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QString kPlayerScreenAccount = u"home"_s;
const QString kCategory = u"news"_s;
const QString kPlayingChannel = u"news3"_s;
const QString kMovie = u"voyage"_s;
const QString kMissingMovie = u"missing"_s;
const QString kClip = u"/media/red_over_blue.mp4"_s;
const QString kLiveClip = u"/live/red_over_blue.ts"_s;
const QString kSilentStream = u"/live/silent.ts"_s;
const QString kMissingStream = u"/movie/missing.mp4"_s;

// Where the paused movie stands: 1.2 s of the clip's 2 s, a frame of its own at 10 per second.
constexpr std::chrono::milliseconds kMoviePosition{1'200};
// When the state is set: after the screen's first frame, which calls the model's start().
constexpr std::chrono::milliseconds kArrangeAt{100};

struct ChannelEntry {
  const char16_t* name;
  const char16_t* programme;
};

const std::array<ChannelEntry, 8> kChannels{{
    {u"Atlas News", u"Morning Briefing"},
    {u"Global Report", u"World at Noon"},
    {u"قناة النهار", u"نشرة الأخبار"},
    {u"Capital Live", u"Evening News with Sara Haddad"},
    {u"City Pulse", u"Traffic and Weather"},
    {u"Harbour TV", u"Market Watch"},
    {u"Orbit News", u"Science Hour"},
    {u"Meridian", u"Business Review"},
}};

// What the screen plays from, alive as long as the stage: the clip's server, libmpv's cache and
// the timer that sets the screen's state once it shows.
class PlayerScreenAssets : public QObject {
 public:
  QTemporaryDir cacheFolder;
  HttpTestServer server;
  TimerHandle arrangement;
};

void require(bool held, const char* what) {
  if (!held) {
    throw std::runtime_error(what);
  }
}

PlayerScreenModel& modelOf(ScreenStage& stage) {
  const QList<PlayerScreenModel*> models = stage.root()->findChildren<PlayerScreenModel*>();
  require(models.size() == 1, "the player screen has no PlayerScreenModel");
  return *models.constFirst();
}

PlayerEngine& engineOf(const PlayerScreenModel& model) {
  require(model.controller() && model.controller()->engine(), "the player screen has no engine");
  return *model.controller()->engine();
}

// Waits on real time, which libmpv decodes on, for the first picture of what plays, then pauses
// on it: the frames after it hold that picture.
void pauseOnFirstPicture(PlayerScreenModel& model) {
  PlayerEngine& engine = engineOf(model);
  require(waitUntil([&] { return model.firstFrameShown() || engine.state().value().error; }),
          "libmpv showed no picture in time");
  require(!engine.state().value().error, "libmpv could not play the clip");
  engine.pause();
  require(waitUntil([&] { return !engine.state().value().playing; }), "libmpv did not pause");
}

// Seeks the paused engine to `position` and waits until it shows that frame.
void showFrameAt(PlayerScreenModel& model, std::chrono::milliseconds position) {
  PlayerEngine& engine = engineOf(model);
  engine.seek(position);
  require(waitUntil([&] {
            return std::abs((engine.position().value() - position).count()) < 50 &&
                   !engine.state().value().buffering;
          }),
          "libmpv did not reach the position");
}

QString channelId(int index) {
  return u"news%1"_s.arg(index);
}

Channel channelAt(int index, const QUrl& stream) {
  return {.accountId = kPlayerScreenAccount,
          .id = channelId(index),
          .name = QString::fromUtf16(kChannels[index].name),
          .number = 101 + index,
          .categoryId = kCategory,
          .streamUrl = stream.toString(),
          .catchupDays = 0,
          .sortIndex = index};
}

// A playlist account with the category "News & Current Affairs" of eight channels, each with a
// programme on air (the playing one also with the programmes around it), the movie playing the
// clip and a movie the server does not have. The playing channel's stream is `liveStream`.
void writeAccount(ScreenStage& stage, const PlayerScreenAssets& assets, const QUrl& liveStream) {
  const QUrl clip = assets.server.url(kClip);
  const QUrl missing = assets.server.url(kMissingStream);
  const QDateTime now = stage.time().clock().now();
  zelvo::testing::waitFor(stage.providers().get(databaseProvider).write([=](db::Writer& writer) {
    writer.insert<db::AccountsTable>({.id = kPlayerScreenAccount,
                                      .name = kPlayerScreenAccount,
                                      .kind = AccountKind::m3u,
                                      .isDefault = true,
                                      .sortOrder = 0,
                                      .createdAt = QDateTime::fromSecsSinceEpoch(100)});
    writer.insertRow<db::CategoriesTable>({.accountId = kPlayerScreenAccount,
                                           .kind = ContentKind::live,
                                           .id = kCategory,
                                           .name = u"News & Current Affairs"_s,
                                           .sortIndex = 0,
                                           .isAdult = false});
    for (int index = 0; index < int(kChannels.size()); ++index) {
      const Channel channel =
          channelAt(index, channelId(index) == kPlayingChannel ? liveStream : clip);
      writer.insertRow<db::ChannelsTable>(channel);
      writer.insertRow<db::EpgProgrammesTable>(
          {.accountId = kPlayerScreenAccount,
           .channelId = u"stream:"_s + channel.id,
           .start = now.addSecs(-20 * 60),
           .stop = now.addSecs(40 * 60),
           .title = QString::fromUtf16(kChannels[index].programme)});
    }
    const QString guideId = u"stream:"_s + kPlayingChannel;
    writer.insertRow<db::EpgProgrammesTable>({.accountId = kPlayerScreenAccount,
                                              .channelId = guideId,
                                              .start = now.addSecs(40 * 60),
                                              .stop = now.addSecs(85 * 60),
                                              .title = u"Market Watch"_s});
    writer.insertRow<db::EpgProgrammesTable>({.accountId = kPlayerScreenAccount,
                                              .channelId = guideId,
                                              .start = now.addSecs(-80 * 60),
                                              .stop = now.addSecs(-20 * 60),
                                              .title = u"World Tonight"_s});
    writer.insertRow<db::MoviesTable>({.accountId = kPlayerScreenAccount,
                                       .id = kMovie,
                                       .name = u"The Long Voyage"_s,
                                       .year = 2024,
                                       .streamUrl = clip.toString(),
                                       .sortIndex = 0});
    writer.insertRow<db::MoviesTable>({.accountId = kPlayerScreenAccount,
                                       .id = kMissingMovie,
                                       .name = u"Harbour Lights"_s,
                                       .year = 2021,
                                       .streamUrl = missing.toString(),
                                       .sortIndex = 1});
  }));
}

using Arrangement = std::function<void(PlayerScreenModel&, const PlayerScreenAssets&)>;

// Gives the stage its data, real engines and the clip's server; `liveStream` makes the playing
// channel's stream address from the server. Once the screen shows, `arrange` brings the model into
// the state of the picture. Returns the screen's initial properties for the play location of
// `kind` and `id`.
QVariantMap preparePlayer(ScreenStage& stage, const QString& kind, const QString& id,
                          const std::function<QUrl(HttpTestServer&)>& liveStream,
                          Arrangement arrange) {
  auto& assets = stage.make<PlayerScreenAssets>();
  giveStageItsOwnData(stage);
  useSilentMpvEngines(stage.providers(), assets.cacheFolder.path());
  stage.providers().override(
      activeAccountIdProvider,
      std::make_shared<Observable<std::optional<QString>>>(kPlayerScreenAccount));
  serveClip(assets.server, kClip, u"red_over_blue.mp4"_s);
  writeAccount(stage, assets, liveStream(assets.server));
  assets.arrangement = stage.providers()
                           .get(schedulerProvider)
                           .singleShot(kArrangeAt, [&stage, &assets, arrange = std::move(arrange)] {
                             arrange(modelOf(stage), assets);
                           });
  return {{u"parameters"_s, QVariantMap{{u"kind"_s, kind}, {u"id"_s, id}}}};
}

QUrl servedClip(HttpTestServer& server) {
  return server.url(kClip);
}

// The picture as a live channel: long enough not to end before the picture is taken.
QUrl servedLiveClip(HttpTestServer& server) {
  return serveClip(server, kLiveClip, u"red_over_blue.ts"_s);
}

// A stream whose server takes the request and never answers.
QUrl silentStream(HttpTestServer& server) {
  server.route(kSilentStream, Response{.interruption = Interruption::stallBeforeHeaders()});
  return server.url(kSilentStream);
}

void showPausedLive(PlayerScreenModel& model) {
  pauseOnFirstPicture(model);
  model.chrome()->bump();
}

void showPausedMovie(PlayerScreenModel& model) {
  pauseOnFirstPicture(model);
  showFrameAt(model, kMoviePosition);
  model.chrome()->bump();
}

}  // namespace

QVariantMap preparePlayerLoading(ScreenStage& stage) {
  return preparePlayer(stage, u"live"_s, kPlayingChannel, &silentStream,
                       [](PlayerScreenModel&, const PlayerScreenAssets& assets) {
                         require(waitUntil([&] { return assets.server.stalledResponses() > 0; }),
                                 "libmpv did not ask for the stream");
                       });
}

QVariantMap preparePlayerLive(ScreenStage& stage) {
  return preparePlayer(
      stage, u"live"_s, kPlayingChannel, &servedLiveClip,
      [](PlayerScreenModel& model, const PlayerScreenAssets&) { showPausedLive(model); });
}

QVariantMap preparePlayerVod(ScreenStage& stage) {
  return preparePlayer(
      stage, u"movie"_s, kMovie, &servedClip,
      [](PlayerScreenModel& model, const PlayerScreenAssets&) { showPausedMovie(model); });
}

QVariantMap preparePlayerSettings(ScreenStage& stage) {
  return preparePlayer(stage, u"movie"_s, kMovie, &servedClip,
                       [](PlayerScreenModel& model, const PlayerScreenAssets&) {
                         showPausedMovie(model);
                         model.chrome()->openPanel(PlayerPanel::Settings);
                       });
}

QVariantMap preparePlayerChannels(ScreenStage& stage) {
  return preparePlayer(stage, u"live"_s, kPlayingChannel, &servedLiveClip,
                       [](PlayerScreenModel& model, const PlayerScreenAssets&) {
                         showPausedLive(model);
                         model.chrome()->openPanel(PlayerPanel::Channels);
                       });
}

QVariantMap preparePlayerFailure(ScreenStage& stage) {
  return preparePlayer(stage, u"movie"_s, kMissingMovie, &servedClip,
                       [](PlayerScreenModel& model, const PlayerScreenAssets&) {
                         PlayerEngine& engine = engineOf(model);
                         require(
                             waitUntil([&] { return engine.state().value().error.has_value(); }),
                             "libmpv did not fail on the missing stream");
                       });
}

}  // namespace zelvo::testing
