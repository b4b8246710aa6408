/*
 * Tests the onboarding view model without a screen, with the test standing in for the pager. Calls
 * to next() and back() only ask for a turn through a signal, and settle() then reports where the
 * pager came to rest, which is what changes the page. The later tests follow finish(), which saves
 * the preference asynchronously and replaces the route only once the save has succeeded. They
 * check the outcome in the router, in the settings and in the preferences file on disk, including
 * a closed screen, a failed save and a second start over the same folder.
 */
#include "features/onboarding/onboarding_view_model.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTime>
#include <memory>
#include <vector>

#include "data/providers/core_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "features/splash/splash_view_model.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/routing/router.h"
#include "support/data_container.h"
#include "support/time/manual_time.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The program's services over an empty data folder, with the router at "/welcome" as the splash
// leaves it on a first start.
class OnboardingWorld {
 public:
  OnboardingWorld() {
    container.usePreferences();
    // Set explicitly because the tests compare English step labels.
    speak(u"en"_s);
    router().go(u"/welcome"_s);
  }

  // Chooses the interface language, as the user does in the settings.
  void speak(const QString& language) {
    testing::waitFor(providers().get(appLocaleProvider).set(language));
  }

  // Handed out as an owning pointer so that a test can destroy the view model while a save is
  // running. It is attached to this world's providers, so declare the world first: it is then
  // destroyed last.
  std::unique_ptr<OnboardingViewModel> open() {
    auto onboarding = std::make_unique<OnboardingViewModel>();
    onboarding->attach(providers());
    return onboarding;
  }

  // The stored preferences file as JSON; empty when there is none.
  QJsonObject preferencesFile() const {
    QFile file(container.supportFolder() + u"/preferences.json"_s);
    if (!file.open(QIODevice::ReadOnly)) {
      return {};
    }
    // Reads the disk and not the settings in memory, so a match proves the value was written.
    // Content that doesn't parse gives an empty object, so polling during a write simply finds no
    // value yet.
    return QJsonDocument::fromJson(file.readAll()).object();
  }

  Providers& providers() { return container.providers; }
  Router& router() { return providers().get(appRouterProvider); }

  testing::DataContainer container;
};

TEST(OnboardingViewModel, NextAndBackTurnThePagerAndThePageFollowsWhereItRests) {
  OnboardingWorld world;
  const auto onboarding = world.open();
  std::vector<int> turns;
  QObject::connect(onboarding.get(), &OnboardingViewModel::turnRequested,
                   [&turns](int page) { turns.push_back(page); });
  EXPECT_EQ(onboarding->page(), 0);
  EXPECT_FALSE(onboarding->showsBack());
  EXPECT_FALSE(onboarding->lastPage());
  EXPECT_EQ(onboarding->stepLabels(),
            QStringList({u"STEP 1 OF 3"_s, u"STEP 2 OF 3"_s, u"STEP 3 OF 3"_s}));

  // On page 0 there is nothing to go back to, so no turn is requested and the list stays empty.
  onboarding->back();
  EXPECT_TRUE(turns.empty()) << "nothing before the first page";
  onboarding->next();
  EXPECT_EQ(turns, std::vector<int>{1});
  EXPECT_EQ(onboarding->page(), 0) << "the page changes when the pager comes to rest";

  onboarding->settle(1);
  EXPECT_EQ(onboarding->page(), 1);
  EXPECT_TRUE(onboarding->showsBack());
  onboarding->back();
  EXPECT_EQ(turns, (std::vector<int>{1, 0}));

  // The last request was for page 0, yet the pager rests on 2: the reported page counts, whether
  // or not it was asked for.
  onboarding->settle(2);  // a swipe
  EXPECT_TRUE(onboarding->lastPage());
  onboarding->next();
  EXPECT_EQ(turns.size(), 2U) << "nothing after the last page";

  // The labels follow a language change while the view model is open. Reading with value() gives
  // an empty string for a missing entry, so a short list fails the check without an out-of-range
  // access.
  world.speak(u"ar"_s);
  EXPECT_EQ(onboarding->stepLabels().value(1), u"الخطوة 2 من 3"_s);

  // Positions outside 0 to 2 are clamped to the nearest page: 9 becomes 2 and -1 becomes 0.
  onboarding->settle(9);
  EXPECT_EQ(onboarding->page(), 2);
  onboarding->settle(-1);
  EXPECT_EQ(onboarding->page(), 0);
}

TEST(OnboardingViewModel, TurnsTakeLessTimeUnderReduceMotion) {
  OnboardingWorld world;
  const auto onboarding = world.open();
  EXPECT_EQ(onboarding->turnDuration(), 420);
  onboarding->setReduceMotion(true);
  EXPECT_EQ(onboarding->turnDuration(), 140);
}

TEST(OnboardingViewModel, FinishStoresThePreferenceAndReplacesTheWelcomePages) {
  OnboardingWorld world;
  const auto onboarding = world.open();
  // Finishing from the middle page, as Skip allows, must work as well as from the last.
  onboarding->settle(1);
  onboarding->finish();
  ASSERT_TRUE(testing::waitUntil([&] { return world.router().location() == u"/accounts/add"_s; }));

  EXPECT_EQ(world.preferencesFile().value(u"onboarding_done"_s), QJsonValue(true));
  EXPECT_TRUE(world.providers().get(appSettingsProvider).settings().onboardingDone());
  EXPECT_FALSE(world.router().canPop()) << "the welcome pages are gone from the history";
  // A single entry shows that the route was replaced; a pushed one would leave the welcome pages
  // behind it.
  EXPECT_EQ(world.router().entries().size(), 1);
}

// The next start reads the preferences from the same folder, and the splash sends the user, who
// still has no account, to the add-account screen instead of the welcome pages.
TEST(OnboardingViewModel, AfterFinishingTheNextStartOpensTheAddAccountScreen) {
  OnboardingWorld world;
  const auto onboarding = world.open();
  onboarding->finish();
  ASSERT_TRUE(testing::waitUntil([&] { return world.router().location() == u"/accounts/add"_s; }));

  // The second start has providers of its own, so the only way it can know that onboarding is done
  // is from the stored file.
  const auto nextStart =
      world.container.nextStart(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
  nextStart->usePreferences();
  SplashViewModel splash;
  splash.attach(nextStart->providers);
  ASSERT_TRUE(testing::waitUntil([&] { return splash.destination().has_value(); }));
  EXPECT_EQ(*splash.destination(), u"/accounts/add"_s);
}

TEST(OnboardingViewModel, ScreenClosedDuringTheSaveStillStoresThePreferenceButStays) {
  OnboardingWorld world;
  auto onboarding = world.open();
  onboarding->finish();
  onboarding.reset();
  // The route must not change here, so there is nothing to wait for in the router; the file itself
  // is polled.
  ASSERT_TRUE(testing::waitUntil(
      [&] { return world.preferencesFile().value(u"onboarding_done"_s) == QJsonValue(true); }));
  // Runs whatever the finished save has queued for this thread. Without it the check below could
  // pass before a late navigation had its chance.
  QCoreApplication::processEvents();
  EXPECT_EQ(world.router().location(), u"/welcome"_s);
}

TEST(OnboardingViewModel, FailedSaveLeavesTheUserOnThePages) {
  testing::DataContainer container;
  // Preferences inside a "folder" that is a file: every save fails.
  QTemporaryDir scratch;
  const QString blocked = scratch.filePath(u"blocked"_s);
  QFile blocker(blocked);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // Overridden before the router and the settings are first asked for, so the settings use the
  // failing store.
  container.providers.override(preferencesProvider, testing::waitFor(openPreferences(blocked)));
  Router& router = container.providers.get(appRouterProvider);
  router.go(u"/welcome"_s);

  OnboardingViewModel onboarding;
  onboarding.attach(container.providers);
  // Proves the premise first: even an update that changes nothing throws, so finish() below is
  // sure to meet a failing save.
  auto save = container.providers.get(appSettingsProvider).update([](const AppSettings& now) {
    return now;
  });
  EXPECT_THROW(testing::waitFor(std::move(save)), std::exception) << "saves fail here";

  onboarding.finish();
  // The save runs on the store's own thread; a later save finishes after it.
  auto later = container.providers.get(appSettingsProvider).update([](const AppSettings& now) {
    return now;
  });
  EXPECT_THROW(testing::waitFor(std::move(later)), std::exception);
  // Lets the outcome of the failed save reach the view model before the route is checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(router.location(), u"/welcome"_s);
}

}  // namespace
}  // namespace zelvo
