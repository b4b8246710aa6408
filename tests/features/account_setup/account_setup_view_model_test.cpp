#include "features/account_setup/account_setup_view_model.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/session/session_providers.h"
#include "features/account_setup/setup_server.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/l10n/system_locale.h"
#include "shared/routing/router.h"
#include "shared/routing/routes.h"
#include "support/data_container.h"
#include "support/fixed_system_locale.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::Response;

// A system that prefers English.
using EnglishSystem = zelvo::testing::FixedSystemLocale;

// The view-model over the real sync controller, syncing a real account (a real SQLite file,
// secrets in memory, a manual clock) against a local Xtream server.
class AccountSetupViewModelTest : public ::testing::Test {
 protected:
  AccountSetupViewModelTest() { world.serveCatalog(3, 30); }

  // The syncs that the tests started end before their controller goes.
  void TearDown() override {
    world.finish(sync);
    EXPECT_TRUE(sync.inFlight().isEmpty());
  }

  Account addAccount() {
    const Account account = world.addActiveAccount(container.providers, u"Home"_s);
    const auto& activeId = container.providers.get(activeAccountIdProvider);
    EXPECT_TRUE(testing::waitUntil([&] { return activeId.value() == account.id; }));
    return account;
  }

  void follow(const QString& accountId) {
    model.setAccountId(accountId);
    model.attach(container.providers);
  }

  QStringList figures() const {
    QStringList result;
    for (const QVariant& row : model.sections()) {
      result << row.toMap().value(u"figure"_s).toString();
    }
    return result;
  }

  QStringList stats() const {
    QStringList result;
    for (const QVariant& tile : model.stats()) {
      result << tile.toMap().value(u"value"_s).toString();
    }
    return result;
  }

  // Puts the preferences and an English system in place before anything reads them.
  bool placeServices() {
    container.usePreferences();
    container.providers.override(systemLocaleProvider,
                                 std::shared_ptr<SystemLocale>(std::make_shared<EnglishSystem>()));
    return true;
  }

  testing::DataContainer container;
  const bool servicesInPlace = placeServices();
  testing::SetupServer world{container.time.clock().now()};
  SyncController& sync = container.providers.get(syncControllerProvider);
  AccountSetupViewModel model;
};

TEST_F(AccountSetupViewModelTest, FollowsTheSyncFromWaitingToTheSummary) {
  const Account account = addAccount();
  world.stall("get_vod_streams");
  follow(account.id);

  // Before the controller holds a record for the account.
  EXPECT_EQ(model.view(), AccountSetupViewModel::Loading);
  EXPECT_EQ(model.fadeKey(), u"load"_s);
  EXPECT_EQ(figures(), (QStringList{u"Waiting"_s, u"Waiting"_s, u"Waiting"_s}));
  EXPECT_FALSE(model.liveReady());

  auto syncing = sync.start(account);  // runs on by itself
  ASSERT_TRUE(testing::waitUntil([this] { return model.liveReady(); }));
  EXPECT_EQ(model.view(), AccountSetupViewModel::Loading);
  EXPECT_EQ(figures(), (QStringList{u"3 ✓"_s, QString(), u"Waiting"_s}));

  world.releaseHeld();
  ASSERT_TRUE(testing::waitUntil([this] { return model.view() == AccountSetupViewModel::AllSet; }));
  EXPECT_EQ(model.fadeKey(), u"done"_s);
  EXPECT_EQ(model.summaryBody(), u"“\u2068Home\u2069” is connected and saved on this device."_s);
  // The active account's row follows the sync's counts.
  ASSERT_TRUE(testing::waitUntil([this] { return stats().value(0) == u"3"_s; }));
  EXPECT_EQ(stats(), (QStringList{u"3"_s, u"0"_s, u"0"_s, u"2 days"_s}));
}

TEST_F(AccountSetupViewModelTest, RetryStartsOneSyncAtATimeAndLeavesTheFailedView) {
  const Account account = addAccount();
  world.answer("get_live_streams", Response{.status = 500});
  world.stall("get_vod_streams");
  follow(account.id);
  auto syncing = sync.start(account);
  ASSERT_TRUE(testing::waitUntil([this] { return model.view() == AccountSetupViewModel::Failed; }));
  EXPECT_EQ(model.fadeKey(), u"fail"_s);
  EXPECT_EQ(model.failureBody(),
            u"The provider’s server has a problem (error 500). Try again later."_s);
  EXPECT_EQ(model.failureDetail(), u"HTTP 500"_s);

  // The failed sync still works through the movies: a retry now changes nothing. The retry
  // reads the account first; a read queued after it ends after it.
  model.retry();
  testing::waitFor(container.providers.get(accountRepositoryProvider).byId(account.id));
  world.releaseHeld();
  ASSERT_TRUE(testing::waitUntil([this] { return sync.inFlight().isEmpty(); }));
  EXPECT_EQ(world.signIns(), 1);

  // Once it has ended, Retry starts a new sync, whose first record puts every section back to
  // waiting.
  world.serveCatalog(3, 30);
  model.retry();
  ASSERT_TRUE(testing::waitUntil([this] { return world.signIns() == 2; }));
  ASSERT_TRUE(testing::waitUntil([this] { return model.view() == AccountSetupViewModel::AllSet; }));
}

TEST_F(AccountSetupViewModelTest, RetryForAnAccountThatIsGoneDoesNothing) {
  follow(u"gone"_s);
  model.retry();
  ASSERT_TRUE(testing::waitUntil([this] { return sync.inFlight().isEmpty(); }));
  EXPECT_TRUE(sync.state().value().isEmpty());
  EXPECT_TRUE(world.server.requests().isEmpty());
  EXPECT_EQ(model.view(), AccountSetupViewModel::Loading);
}

// The buttons leave the account screens behind: Back from where they lead never returns to the
// profiles or the setup.
TEST_F(AccountSetupViewModelTest, ButtonsReplaceTheWholeStack) {
  const Account account = addAccount();
  follow(account.id);
  Router& router = container.providers.get(appRouterProvider);
  struct Case {
    void (AccountSetupViewModel::*press)();
    QString location;
  };
  for (const Case& example :
       {Case{&AccountSetupViewModel::watchLiveTv, u"/live"_s},
        Case{&AccountSetupViewModel::startWatching, u"/home"_s},
        Case{&AccountSetupViewModel::editDetails, u"/accounts/add?edit="_s + account.id}}) {
    SCOPED_TRACE(example.location.toStdString());
    router.go(u"/accounts"_s);
    router.push(Routes::accountSetup(account.id));
    (model.*example.press)();
    EXPECT_EQ(router.location(), example.location);
    ASSERT_EQ(router.entries().size(), 1);
    EXPECT_EQ(router.entries().front()->location(), example.location);
    EXPECT_FALSE(router.canPop());
  }
}

}  // namespace
}  // namespace zelvo
