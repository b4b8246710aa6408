/*
 * Sets up the live preview with a real libmpv engine playing a clip from a loopback server,
 * instead of a fake engine. The engine factory and the active account are overridden first, then
 * one channel and its schedule are written to the stage's database, and the same values are
 * returned as the screen's properties. Each engine the factory makes also queues a wait for its
 * first picture, which keeps the stage from showing an empty video surface.
 */
#include "support/screens/live_preview_setup.h"

#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "core/time/time_providers.h"
#include "data/db/tables.h"
#include "data/db/zelvo_database.h"
#include "data/providers/core_providers.h"
#include "data/repositories/epg_repository.h"
#include "data/session/session_providers.h"
#include "features/player/engine/engine_providers.h"
#include "features/player/engine/mpv_engine.h"
#include "support/http_test_server.h"
#include "support/media/media_clips.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// Both ids link rows: the account id joins account, channel and programmes, and the guide id joins
// the channel's epgId to the programmes' channelId.
const QString kPreviewAccount = u"gallery"_s;
const QString kGuideId = u"news.one"_s;

// What the preview plays from, alive as long as the stage.
class LivePreviewAssets : public QObject {
 public:
  // Deleted together with this object, so it has to outlast the engines that are given its path.
  QTemporaryDir cacheFolder;
  HttpTestServer server;
};

// Holds the first frame of the stage back (on real time, which libmpv decodes on) until libmpv
// reports the picture of the engine it was made with, so that the frames after it show real video.
void holdUntilPicture(QObject* context, QPointer<MpvEngine> engine) {
  // Queued so that the wait starts from the event loop, after the factory has returned the engine
  // and a view can show it. Waiting inside the factory would block before any view had it. The
  // wait ends on a known width, on an error, or when the engine is gone, which the QPointer turns
  // into null.
  QMetaObject::invokeMethod(
      context,
      [engine] {
        waitUntil([&] {
          return !engine || engine->state().value().width || engine->state().value().error;
        });
      },
      Qt::QueuedConnection);
}

// Real engines decoding on the processor (the software video surface, which decodes as soon as a
// view shows the engine) with sound into libmpv's null output.
void useRealEngines(ScreenStage& stage, LivePreviewAssets& assets) {
  Providers& providers = stage.providers();
  // The factory keeps shared ownership of the library and the scheduler, while `context` is a
  // plain pointer to the assets, which live as long as the stage.
  const std::shared_ptr<MpvLibrary> library = providers.share(mpvLibraryProvider);
  const std::shared_ptr<Scheduler> scheduler = providers.share(schedulerProvider);
  const QString cacheFolder = assets.cacheFolder.path();
  QObject* context = &assets;
  providers.override(
      playerEngineFactoryProvider,
      std::make_shared<PlayerEngineFactory>(
          [library, scheduler, cacheFolder, context](bool) -> std::unique_ptr<PlayerEngine> {
            auto engine = std::make_unique<MpvEngine>(
                *library, scheduler,
                MpvEngineOptions{.cacheFolder = cacheFolder, .audioOutput = "null"});
            // The wait only observes the engine; ownership passes to the caller with the return.
            holdUntilPicture(context, engine.get());
            return engine;
          }));
}

EpgProgramme programme(const QDateTime& start, qint64 minutes, const QString& title) {
  return {.accountId = kPreviewAccount,
          .channelId = kGuideId,
          .start = start,
          .stop = start.addSecs(minutes * 60),
          .title = title};
}

}  // namespace

QVariantMap prepareLivePreview(ScreenStage& stage) {
  auto& assets = stage.make<LivePreviewAssets>();
  giveStageItsOwnData(stage);
  useRealEngines(stage, assets);
  // A fixed value stands in for the stored active account, so the account is active even before
  // its row is written below.
  stage.providers().override(activeAccountIdProvider,
                             std::make_shared<Observable<std::optional<QString>>>(kPreviewAccount));
  const QUrl clip = serveClip(assets.server, u"/live/news.mp4"_s, u"red_over_blue.mp4"_s);

  const Channel channel{.accountId = kPreviewAccount,
                        .id = u"news"_s,
                        .name = u"News One HD"_s,
                        .number = 101,
                        .epgId = kGuideId,
                        .streamUrl = clip.toString(),
                        .catchupDays = 0,
                        .sortIndex = 0};
  const QDateTime now = stage.time().clock().now();
  // The slots join without gaps, in minutes from now: -90 to -30, -30 to 30, 30 to 75, 75 to 125
  // and 125 to 155. The second is therefore halfway through.
  const QList<EpgProgramme> schedule{
      programme(now.addSecs(-90 * 60), 60, u"World Tonight"_s),
      programme(now.addSecs(-30 * 60), 60, u"Evening News with Sara Haddad"_s),
      programme(now.addSecs(30 * 60), 45, u"Market Watch"_s),
      programme(now.addSecs(75 * 60), 50, u"وثائقي: مدن البحر"_s),
      programme(now.addSecs(125 * 60), 30, u"Late Headlines"_s)};
  // Blocks until the write has ended, so the screen never reads a half-filled database. The
  // account row goes in before the rows that refer to it.
  zelvo::testing::waitFor(
      stage.providers().get(databaseProvider).write([channel, schedule](db::Writer& writer) {
        writer.insert<db::AccountsTable>({.id = kPreviewAccount,
                                          .name = kPreviewAccount,
                                          .kind = AccountKind::m3u,
                                          .isDefault = true,
                                          .sortOrder = 0,
                                          .createdAt = QDateTime::fromSecsSinceEpoch(100)});
        writer.insertRow<db::ChannelsTable>(channel);
        for (const EpgProgramme& entry : schedule) {
          writer.insertRow<db::EpgProgrammesTable>(entry);
        }
      }));
  // These indexes depend on the order of `schedule`: entry 1 spans now and entry 2 follows it.
  const NowNext guide{.now = schedule[1], .next = schedule[2]};
  return {{u"channel"_s, QVariant::fromValue(channel)},
          {u"nowNext"_s, QVariant::fromValue(guide)},
          {u"favorite"_s, true}};
}

}  // namespace zelvo::testing
