/*
 * Seeds a stage's database, picture folder, credential store and parental lock, then lets one
 * delayed action on the view-model bring the screen into the wanted look. prepareSettingsWorld
 * does the seeding and begins with giveStageItsOwnData, so that what it writes afterwards goes to
 * the stage's own folders and secrets. The sheets, the searches, the storage view and the clear
 * dialog go through actingOn, which seeds and then leaves an ActOnScreen on the stage; the action
 * runs long after the prepare function has returned. prepareSettingsRefreshing takes the same
 * steps by hand, because it has to change the account's credentials between the seeding and the
 * action.
 */
#include "support/screens/settings_setup.h"

#include <QFile>
#include <QObject>
#include <QQuickItem>
#include <chrono>
#include <functional>
#include <memory>

#include "core/time/scheduler.h"
#include "core/time/time_providers.h"
#include "data/credentials/account_credentials.h"
#include "data/credentials/credential_store.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/image_cache.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/settings/settings_view_model.h"
#include "support/container_data.h"
#include "support/http_test_server.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The rows, locks, credentials and activation below all have to use this one id, or the screen
// would find an account without its parts.
const QString kAccountId = u"home-fiber"_s;

// Runs `act` on the screen's view-model once the screen is up.
class ActOnScreen : public QObject {
 public:
  // The action waits 300 ms on the stage's scheduler. The root and its `model` property are looked
  // up when the timer fires, not here, because the screen need not exist yet; by then the property
  // must hold a SettingsViewModel. The stage is captured by reference and `act` is copied into the
  // timer's callback.
  ActOnScreen(ScreenStage& stage, std::function<void(SettingsViewModel&)> act) {
    acting_ = stage.providers().get(schedulerProvider).singleShot(300ms, [&stage, act] {
      act(*stage.root()->property("model").value<SettingsViewModel*>());
    });
  }

 private:
  // Kept as a member so that the handle lives as long as this object.
  TimerHandle acting_;
};

// A server that holds every request without answering, kept while the screen lives.
class StallingServer : public QObject {
 public:
  StallingServer() {
    // The stall comes before the headers, so a client has not even a status to act on and its
    // request stays pending.
    server.route(u"/player_api.php"_s,
                 Response{.interruption = Interruption::stallBeforeHeaders()});
  }

  HttpTestServer server;
};

// Whether the screen speaks Arabic, by its title.
bool inArabic(ScreenStage& stage) {
  // Any title other than the English one counts as Arabic, so this holds only while the stage runs
  // in one of these two languages.
  return stage.item(u"settingsTitle")->property("text").toString() != u"Settings"_s;
}

// Scrolls the page to its end.
void scrollToEnd(ScreenStage& stage) {
  QQuickItem* page = stage.item(u"settingsPage");
  // Puts the last line of content at the page's lower edge: content 2000 high in a page 800 high
  // gives an offset of 1200. The content must be laid out first, so call it from a delayed action.
  page->setProperty("contentY", page->property("contentHeight").toReal() - page->height());
}

// Seeding comes first, so the account, its rows and its credentials are there when the screen
// loads and the action runs. Actions may capture the stage by reference, since the object holding
// them belongs to that stage.
QVariantMap actingOn(ScreenStage& stage, std::function<void(SettingsViewModel&)> act) {
  prepareSettingsWorld(stage);
  stage.make<ActOnScreen>(stage, std::move(act));
  return {};
}

}  // namespace

// The order matters: the stage's own folders and secrets first, then rows, pictures, credentials
// and PIN, and the activation last, so that the account becomes active with everything it refers
// to already stored.
QString prepareSettingsWorld(ScreenStage& stage, const SettingsWorld& world) {
  giveStageItsOwnData(stage);
  Providers& providers = stage.providers();
  // Every date below is derived from the stage's clock rather than the computer's, which keeps
  // ages such as "synced an hour ago" the same in each run.
  const QDateTime now = stage.time().clock().now();
  // 26,100 seconds after local midnight, which is 07:15 on a day without a clock change before
  // then. It is counted in local time and stored as UTC.
  const QDateTime morning = now.toLocalTime().date().startOfDay().addSecs(7 * 3600 + 15 * 60);
  writeRows(providers, [now, morning, world](db::Writer& writer) {
    writer.insert<db::AccountsTable>({.id = kAccountId,
                                      .name = u"Home Fiber"_s,
                                      .kind = AccountKind::xtream,
                                      .expiresAt = now.addDays(200),
                                      .isDefault = true,
                                      .createdAt = now.addDays(-60),
                                      .lastSyncedAt = now.addSecs(-3600),
                                      .guideUpdatedAt = morning.toUTC(),
                                      .liveCount = 1234,
                                      .movieCount = 5210,
                                      .seriesCount = 860});
    // A second, non-default account. Its sync time, guide date and counts are left out and keep
    // the row's defaults.
    writer.insert<db::AccountsTable>({.id = u"sport-box"_s,
                                      .name = u"Sport Box"_s,
                                      .kind = AccountKind::m3u,
                                      .sortOrder = 1,
                                      .createdAt = now.addDays(-30)});
    // Half-hour programmes follow one another from now on, dealt out over 20 channels. Index 0 and
    // index 20 both fall to news0.tv, ten hours apart; the default 3000 make 150 programmes a
    // channel and reach 62.5 days ahead.
    for (qint64 index = 0; index < world.programmes; ++index) {
      const QDateTime start = now.addSecs(index * 1800);
      writer.insert<db::EpgProgrammesTable>(
          {.accountId = kAccountId,
           .channelId = u"news%1.tv"_s.arg(index % 20),
           .start = start,
           .stop = start.addSecs(1800),
           .title = u"Evening bulletin %1"_s.arg(index),
           .description = u"The day's stories from home and abroad, with sport and weather."_s});
    }
    // Locks are written only along with a PIN; the same flag sets the PIN further down, so the two
    // stay in step.
    if (world.withPin) {
      for (const auto& [kind, item] :
           {std::pair{LockKind::liveCategory, u"adult"_s},
            std::pair{LockKind::movieCategory, u"horror"_s}, std::pair{LockKind::channel, u"c1"_s},
            std::pair{LockKind::channel, u"c2"_s}, std::pair{LockKind::channel, u"c3"_s}}) {
        writer.insert<db::ContentLocksTable>(
            {.accountId = kAccountId, .kind = kind, .itemId = item});
      }
    }
  });
  // Pictures in the picture cache's folder, as a few days of browsing leave them.
  const QString pictures = providers.get(imageCacheProvider).folder();
  for (int index = 0; index < world.pictures; ++index) {
    QFile file(pictures + u"/picture_%1"_s.arg(index));
    if (file.open(QIODevice::WriteOnly)) {
      // Filler of one repeated byte, not a readable image: only number and size count. The default
      // 40 files come to 3,932,160 bytes, or 3.75 MiB.
      file.write(QByteArray(96 * 1024, char(index)));
    }
  }
  // Both hosts end in .invalid, a reserved ending that does not resolve, so no real server can
  // influence the picture. The guide address carries secrets in its path as well as in its query,
  // so a screen that shows it has both places to mask.
  zelvo::testing::waitFor(
      providers.get(credentialStoreProvider)
          .save(kAccountId,
                XtreamCredentials(
                    u"http://tv.example.invalid:8080"_s, u"viewer"_s, u"s3cret"_s,
                    u"http://guide.example.invalid/epg/eu1/s3cret/epg.xml?token=abc&password=p4ss"_s)));
  if (world.withPin) {
    zelvo::testing::waitFor(providers.get(parentalProvider).setPin(u"1234"_s));
    // Comes after setPin() so that the world ends locked, whatever state setting the PIN leaves
    // behind.
    providers.get(parentalProvider).relock();
  }
  if (world.activeAccount) {
    activateAccount(providers, kAccountId);
  }
  return kAccountId;
}

QVariantMap prepareSettings(ScreenStage& stage) {
  prepareSettingsWorld(stage);
  return {};
}

QVariantMap prepareSettingsSearch(ScreenStage& stage) {
  return actingOn(stage, [&stage](SettingsViewModel& settings) {
    // Read inside the delayed action, because the title item it depends on must exist. The English
    // query has blanks around it, so the picture also covers how the search treats them.
    const QString query = inArabic(stage) ? u"تشغيل"_s : u"  play "_s;
    settings.search()->open();
    settings.search()->setQuery(query);
  });
}

QVariantMap prepareSettingsNoMatch(ScreenStage& stage) {
  return actingOn(stage, [](SettingsViewModel& settings) {
    settings.search()->open();
    settings.search()->setQuery(u"zzz"_s);
  });
}

// This and the sheet functions after it differ only in the one view-model call they make once the
// screen is up.
QVariantMap prepareSettingsLanguageSheet(ScreenStage& stage) {
  return actingOn(stage, [](SettingsViewModel& settings) { settings.chooseLanguage(); });
}

QVariantMap prepareSettingsStartSheet(ScreenStage& stage) {
  return actingOn(stage, [](SettingsViewModel& settings) { settings.chooseStartScreen(); });
}

QVariantMap prepareSettingsQualitySheet(ScreenStage& stage) {
  return actingOn(stage, [](SettingsViewModel& settings) { settings.chooseQuality(); });
}

QVariantMap prepareSettingsAudioSheet(ScreenStage& stage) {
  return actingOn(stage, [](SettingsViewModel& settings) { settings.chooseAudioLanguages(); });
}

QVariantMap prepareSettingsSubtitleSheet(ScreenStage& stage) {
  return actingOn(stage, [](SettingsViewModel& settings) { settings.editSubtitles(); });
}

QVariantMap prepareSettingsRefreshSheet(ScreenStage& stage) {
  return actingOn(stage, [](SettingsViewModel& settings) { settings.chooseGuideRefresh(); });
}

QVariantMap prepareSettingsShiftSheet(ScreenStage& stage) {
  return actingOn(stage, [](SettingsViewModel& settings) { settings.chooseGuideShift(); });
}

QVariantMap prepareSettingsSourcesSheet(ScreenStage& stage) {
  return actingOn(stage, [](SettingsViewModel& settings) { settings.editGuideSources(); });
}

QVariantMap prepareSettingsClearDialog(ScreenStage& stage) {
  return actingOn(stage, [&stage](SettingsViewModel& settings) {
    // Scrolled first, so that the end of the page is what lies behind the dialog.
    scrollToEnd(stage);
    settings.storage()->clearCache();
  });
}

QVariantMap prepareSettingsStorage(ScreenStage& stage) {
  // The view-model is not needed here; the delay is, since the scroll offset comes from the height
  // of the loaded page.
  return actingOn(stage, [&stage](SettingsViewModel&) { scrollToEnd(stage); });
}

QVariantMap prepareSettingsRefreshing(ScreenStage& stage) {
  // The account's server takes its time: the lists stay refreshing while the picture is taken.
  const HttpTestServer& server = stage.make<StallingServer>().server;
  prepareSettingsWorld(stage);
  // Saved under the same id after the seeding, which stores credentials of its own for this
  // account. The other way round, the refresh would go to the seeded address instead of the
  // stalling server.
  zelvo::testing::waitFor(stage.providers()
                              .get(credentialStoreProvider)
                              .save(kAccountId, XtreamCredentials(server.url(u"/"_s).toString(),
                                                                  u"viewer"_s, u"s3cret"_s)));
  stage.make<ActOnScreen>(stage, [](SettingsViewModel& settings) { settings.accountCard()->refreshLists(); });
  return {};
}

}  // namespace zelvo::testing
