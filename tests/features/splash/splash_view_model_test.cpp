#include "features/splash/splash_view_model.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QList>
#include <QObject>
#include <chrono>
#include <memory>
#include <optional>

#include "data/credentials/account_credentials.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/settings/settings_providers.h"
#include "shared/routing/launch_location.h"
#include "shared/routing/router.h"
#include "support/data_container.h"
#include "support/http_test_server.h"
#include "support/message_log.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

TEST(SplashTarget, GivesTheLocationOfEveryLaunchTargetAndStartScreen) {
  const struct {
    LaunchTarget target;
    StartScreen startScreen;
    QString location;
  } cases[] = {
      {LaunchTarget::onboarding, StartScreen::movies, u"/welcome"_s},
      {LaunchTarget::addAccount, StartScreen::live, u"/accounts/add"_s},
      {LaunchTarget::profiles, StartScreen::series, u"/accounts"_s},
      {LaunchTarget::home, StartScreen::home, u"/home"_s},
      {LaunchTarget::home, StartScreen::live, u"/live"_s},
      {LaunchTarget::home, StartScreen::movies, u"/movies"_s},
      {LaunchTarget::home, StartScreen::series, u"/series"_s},
      {LaunchTarget::home, StartScreen::favorites, u"/favorites"_s},
  };
  for (const auto& [target, startScreen, location] : cases) {
    EXPECT_EQ(launchLocation(target, startScreen), location) << location.toStdString();
  }
}

// The data side as the program wires it over an empty data folder, with the splash's services.
class SplashWorld {
 public:
  SplashWorld() { container.usePreferences(); }
  ~SplashWorld() {
    // A refresh the splash started runs on by itself; it ends before its services go.
    testing::waitUntil([this] { return sync().inFlight().isEmpty(); });
  }

  // Stores an account that was never synced, so its catalogue is stale.
  void storeAccount(const QString& id, bool isDefault) {
    testing::waitFor(providers().get(databaseProvider).write([id, isDefault](db::Writer& writer) {
      writer.insert<db::AccountsTable>({.id = id,
                                        .name = id,
                                        .kind = AccountKind::m3u,
                                        .isDefault = isDefault,
                                        .sortOrder = 0,
                                        .createdAt = QDateTime::fromSecsSinceEpoch(100)});
    }));
  }
  void change(const AppSettings::Changes& changes) {
    testing::waitFor(providers().get(appSettingsProvider).update([changes](const AppSettings& now) {
      return now.copyWith(changes);
    }));
  }

  // A splash attached to the container, as its view makes it.
  std::unique_ptr<SplashViewModel> openSplash() {
    auto splash = std::make_unique<SplashViewModel>();
    splash->attach(providers());
    return splash;
  }

  Providers& providers() { return container.providers; }
  Router& router() { return providers().get(appRouterProvider); }
  SyncController& sync() { return providers().get(syncControllerProvider); }
  void advance(std::chrono::milliseconds span) { container.time.advance(span); }

  testing::DataContainer container;
};

void waitForDecision(const SplashViewModel& splash) {
  ASSERT_TRUE(testing::waitUntil([&splash] { return splash.destination().has_value(); }));
}

TEST(SplashViewModel, FirstStartOpensTheWelcomePagesOnceTheMinimumAndTheFinishAreOver) {
  SplashWorld world;
  const auto splash = world.openSplash();
  waitForDecision(*splash);
  EXPECT_EQ(*splash->destination(), u"/welcome"_s);
  EXPECT_DOUBLE_EQ(splash->progressTarget(), 0.64);
  EXPECT_EQ(splash->progressDuration(), 1024);
  EXPECT_TRUE(splash->progressCurved());

  world.advance(1699ms);
  EXPECT_DOUBLE_EQ(splash->progressTarget(), 0.64) << "the minimum is not over";
  world.advance(1ms);
  EXPECT_DOUBLE_EQ(splash->progressTarget(), 1.0);
  EXPECT_EQ(splash->progressDuration(), 420);
  EXPECT_FALSE(splash->progressCurved());
  world.advance(419ms);
  EXPECT_NE(world.router().location(), u"/welcome"_s) << "the bar is not full yet";
  world.advance(1ms);
  EXPECT_EQ(world.router().location(), u"/welcome"_s);
}

TEST(SplashViewModel, ADecisionSlowerThanTheMinimumFinishesWhenItArrives) {
  SplashWorld world;
  const auto splash = world.openSplash();
  world.advance(1700ms);  // before the decision can have come back from the database
  waitForDecision(*splash);
  EXPECT_DOUBLE_EQ(splash->progressTarget(), 1.0);
  world.advance(420ms);
  EXPECT_EQ(world.router().location(), u"/welcome"_s);
}

TEST(SplashViewModel, LandsWhereTheAccountsAndSettingsSay) {
  const struct {
    const char* name;
    bool withAccount;
    AppSettings::Changes settings;
    QString location;
  } cases[] = {
      {"onboarded, no account", false, {.onboardingDone = true}, u"/accounts/add"_s},
      {"profiles asked for", true, {.openDefaultOnLaunch = false}, u"/accounts"_s},
      {"the default account", true, {.startScreen = StartScreen::series}, u"/series"_s},
  };
  for (const auto& [name, withAccount, settings, location] : cases) {
    SCOPED_TRACE(name);
    SplashWorld world;
    if (withAccount) {
      world.storeAccount(u"acc"_s, true);
    }
    world.change(settings);
    const auto splash = world.openSplash();
    waitForDecision(*splash);
    world.advance(2120ms);
    EXPECT_EQ(world.router().location(), location);
  }
}

TEST(SplashViewModel, TheStartScreenOpensWhileAStaleCatalogSyncsInTheBackground) {
  testing::HttpTestServer server;
  server.route(u"/list.m3u"_s,
               testing::Response{.body = "#EXTM3U\n",
                                 .interruption = testing::Interruption::stallBeforeHeaders()});
  SplashWorld world;
  const Account account =
      testing::waitFor(world.providers()
                           .get(accountRepositoryProvider)
                           .create(PlaylistCredentials(server.url(u"/list.m3u"_s).toString()),
                                   AccountKind::m3u, u"Home"_s));
  world.change({.onboardingDone = true, .startScreen = StartScreen::movies});

  const auto splash = world.openSplash();
  waitForDecision(*splash);
  ASSERT_TRUE(testing::waitUntil([&] { return server.stalledResponses() == 1; }))
      << "the never-synced catalogue is being downloaded";
  world.advance(2120ms);
  EXPECT_EQ(world.router().location(), u"/movies"_s);
  EXPECT_TRUE(world.sync().inFlight().contains(account.id)) << "the splash did not wait for it";
  server.releaseStalls();
}

TEST(SplashViewModel, AnActiveAccountThatIsGoneStartsNoRefreshAndTheStartScreenStillOpens) {
  SplashWorld world;
  world.storeAccount(u"acc"_s, true);
  // The account is deleted as the launch makes it active, before the splash looks it up.
  QObject watcher;
  bool deleted = false;
  const auto deleteOnceActive = [&](const std::optional<QString>& activeId) {
    if (!deleted && activeId == u"acc"_s) {
      deleted = true;
      testing::waitFor(world.providers().get(databaseProvider).write([](db::Writer& writer) {
        writer.remove<db::AccountsTable>({"id = ?", {u"acc"_s}});
      }));
    }
  };
  world.providers()
      .get(appSettingsProvider)
      .watchField(&watcher, &AppSettings::activeAccountId, deleteOnceActive);

  const auto splash = world.openSplash();
  waitForDecision(*splash);
  EXPECT_TRUE(deleted);
  EXPECT_TRUE(world.sync().state().value().isEmpty());
  world.advance(2120ms);
  EXPECT_EQ(world.router().location(), u"/home"_s);
}

TEST(SplashViewModel, ADecisionThatBreaksUnexpectedlyIsLoggedAndOpensTheAccountList) {
  const testing::MessageLog log(u"zelvo.*=true"_s);
  SplashWorld world;
  world.change({.onboardingDone = true, .temporaryAccountIds = QStringList{u"gone"_s}});
  // The launch saves the settings once the temporary account is purged; a folder where their
  // file goes makes that save fail with an error that is no failure of ours.
  const QString preferences = QDir(world.container.supportFolder()).filePath(u"preferences.json"_s);
  ASSERT_TRUE(QFile::remove(preferences));
  ASSERT_TRUE(QDir().mkpath(preferences));

  const auto splash = world.openSplash();
  waitForDecision(*splash);
  world.advance(2120ms);

  EXPECT_EQ(world.router().location(), u"/accounts"_s);
  const QStringList lines = testing::MessageLog::ours();
  ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
  EXPECT_TRUE(lines[0].startsWith(u"zelvo.async: splash decision failed: "_s))
      << lines[0].toStdString();
}

TEST(SplashViewModel, ASplashThatIsGoneNavigatesNowhere) {
  {
    SplashWorld world;
    auto splash = world.openSplash();
    waitForDecision(*splash);
    world.advance(1700ms);  // the bar is filling
    const QString before = world.router().location();
    splash.reset();
    world.advance(1s);
    EXPECT_EQ(world.router().location(), before) << "gone while the bar fills";
  }
  {
    SplashWorld world;
    world.storeAccount(u"acc"_s, true);
    auto splash = world.openSplash();
    const QString before = world.router().location();
    splash.reset();  // before the decision came back
    ASSERT_TRUE(testing::waitUntil([&] { return world.sync().state().value().contains(u"acc"_s); }))
        << "the refresh still starts";
    world.advance(3s);
    EXPECT_EQ(world.router().location(), before) << "gone before the decision";
  }
}

}  // namespace
}  // namespace zelvo
