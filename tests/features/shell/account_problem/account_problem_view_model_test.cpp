/*
 * Drives AccountProblemViewModel through a problem that the test sets itself, and checks its
 * countdown, its two buttons and what it publishes. Time comes from the container's clock, so no
 * test waits for real seconds. Retries go through the real sync controller to a local server and
 * are counted there as logins. Since the problem is replaced by a plain observable, a failed retry
 * doesn't change what is shown, and only show() or a direct set does.
 */
#include "features/shell/account_problem/account_problem_view_model.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>
#include <memory>

#include "core/network/fake_connectivity.h"
#include "core/network/network_providers.h"
#include "core/platform/message_channels_provider.h"
#include "data/credentials/account_credentials.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/repository_providers.h"
#include "features/shell/account_problem/recording_channels.h"
#include "shared/l10n/l10n_providers.h"
#include "support/data_container.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

using testing::Response;

const QString kPlayerApi = u"/player_api.php"_s;

// A system that prefers English.
class EnglishSystem final : public SystemLocale {
 public:
  QStringList languages() const override { return {u"en-US"_s}; }
};

// The view-model over a problem the test sets, with the real sync controller syncing a real
// account against a local server that refuses with HTTP 500, so every retry is one login there.
class AccountProblemViewModelTest : public ::testing::Test {
 protected:
  // All overrides come before attach(), so that the model finds the replacements when it first
  // reads the providers. The English locale makes the title comparable as fixed text.
  AccountProblemViewModelTest() {
    container.usePreferences();
    container.providers.override(systemLocaleProvider,
                                 std::shared_ptr<SystemLocale>(std::make_shared<EnglishSystem>()));
    container.providers.override(connectivityProvider, std::shared_ptr<Connectivity>(connectivity));
    container.providers.override(accountProblemProvider, problem);
    container.providers.override(messageChannelsProvider,
                                 std::shared_ptr<engine::MessageChannels>(channels));
    server.route(kPlayerApi, Response{.status = 500});
    account = testing::waitFor(
        container.providers.get(accountRepositoryProvider)
            .create(XtreamCredentials(server.url().toString(), u"viewer"_s, u"secret"_s),
                    AccountKind::xtream, u"Home"_s));
    model.attach(container.providers);
    // Connected before any problem is shown, so the list also catches the first "0:10".
    QObject::connect(&model, &AccountProblemViewModel::countdownChanged, &model,
                     [this] { shown << model.countdown(); });
  }

  // The syncs that retries started end before their controller goes.
  void TearDown() override {
    ASSERT_TRUE(testing::waitUntil([this] { return syncsEnded(); }));
  }

  bool syncsEnded() { return container.providers.get(syncControllerProvider).inFlight().isEmpty(); }

  // The problem carries no failure, so the kind alone decides how the model behaves.
  void show(AccountProblemKind kind) {
    problem->set(AccountProblem{.account = account, .failure = std::nullopt, .kind = kind});
  }

  // Advances one second at a time, letting the retries that start reach the server.
  void advanceSeconds(int seconds) {
    // Waiting for the syncs after every second keeps a retry from still running when the next tick
    // comes, and makes logins() exact once the call returns.
    for (int second = 0; second < seconds; ++second) {
      container.time.advance(1s);
      ASSERT_TRUE(testing::waitUntil([this] { return syncsEnded(); }));
    }
  }

  // Counts since the server started. As the login is refused, each sync adds one request.
  int logins() const {
    int count = 0;
    for (const testing::Request& request : server.requests()) {
      count += request.path == kPlayerApi ? 1 : 0;
    }
    return count;
  }

  testing::DataContainer container;
  std::shared_ptr<testing::FakeConnectivity> connectivity =
      std::make_shared<testing::FakeConnectivity>();
  std::shared_ptr<Observable<std::optional<AccountProblem>>> problem =
      std::make_shared<Observable<std::optional<AccountProblem>>>(std::nullopt);
  std::shared_ptr<testing::RecordingChannels> channels =
      std::make_shared<testing::RecordingChannels>();
  testing::HttpTestServer server;
  Account account;
  // Declared after the container, so it is destroyed before the providers it is attached to.
  AccountProblemViewModel model;
  QStringList shown;  // every countdown text published, in order
};

TEST_F(AccountProblemViewModelTest, CountsDownFromTenToOneThenRetriesAndStartsAgain) {
  show(AccountProblemKind::server);
  EXPECT_TRUE(model.countsDown());
  EXPECT_EQ(model.countdown(), u"0:10"_s);

  advanceSeconds(9);
  // Ten texts after nine seconds: the first comes from showing the problem, the others from one
  // tick each.
  EXPECT_EQ(shown, (QStringList{u"0:10"_s, u"0:09"_s, u"0:08"_s, u"0:07"_s, u"0:06"_s, u"0:05"_s,
                                u"0:04"_s, u"0:03"_s, u"0:02"_s, u"0:01"_s}));
  EXPECT_EQ(logins(), 0);

  // The tenth second retries and goes straight from "0:01" to "0:10", so "0:00" is never
  // published. Ten more seconds bring the second login.
  advanceSeconds(1);
  EXPECT_EQ(model.countdown(), u"0:10"_s);
  EXPECT_EQ(logins(), 1);
  advanceSeconds(10);
  EXPECT_EQ(logins(), 2);
  EXPECT_FALSE(shown.contains(u"0:00"_s));
}

TEST_F(AccountProblemViewModelTest, RetryNowRetriesAtOnceAndStartsTheCountdownAgain) {
  show(AccountProblemKind::server);
  advanceSeconds(4);
  EXPECT_EQ(model.countdown(), u"0:06"_s);

  model.primary();
  EXPECT_EQ(model.countdown(), u"0:10"_s);
  // primary() returns before the login has reached the server, hence the wait.
  EXPECT_TRUE(testing::waitUntil([this] { return logins() == 1; }));
  // Without a restart, the old countdown would have run out after six of these nine seconds and
  // caused a second login.
  advanceSeconds(9);
  EXPECT_EQ(model.countdown(), u"0:01"_s);
  EXPECT_EQ(logins(), 1);
}

TEST_F(AccountProblemViewModelTest, TheCountdownRunsOnlyWhileShownAndStartsFreshEachTime) {
  show(AccountProblemKind::server);
  advanceSeconds(3);
  model.setActive(false);
  // Thirty seconds would be enough for three retries if the countdown went on while hidden.
  advanceSeconds(30);
  EXPECT_EQ(logins(), 0);

  model.setActive(true);
  // Starts from ten again instead of going on from the "0:07" reached before.
  EXPECT_EQ(model.countdown(), u"0:10"_s);
  advanceSeconds(3);
  show(AccountProblemKind::offline);  // no countdown for other kinds
  EXPECT_FALSE(model.countsDown());
  // Changing the kind must stop the running countdown too, not just hide it.
  advanceSeconds(30);
  EXPECT_EQ(logins(), 0);

  show(AccountProblemKind::server);
  EXPECT_EQ(model.countdown(), u"0:10"_s);
}

TEST_F(AccountProblemViewModelTest, OfflineButtonsCheckAgainAndOpenTheNetworkSettings) {
  show(AccountProblemKind::offline);
  // Taken as a baseline, so that checks made earlier don't matter.
  const int checks = connectivity->checks();

  model.primary();  // Try again
  EXPECT_EQ(connectivity->checks(), checks + 1);
  EXPECT_TRUE(testing::waitUntil([this] { return logins() == 1; }));

  model.secondary();  // Network settings
  // Comparing the whole list also shows that the first button sent nothing over the channels.
  EXPECT_EQ(channels->calls, QStringList{u"app.zelvo.player/window openNetworkSettings"_s});
}

TEST_F(AccountProblemViewModelTest, WithoutProblemItShowsNothing) {
  EXPECT_FALSE(model.shown());
  // -1 stands for no problem, so it must stay distinct from the number of every kind.
  EXPECT_EQ(model.kind(), -1);
  show(AccountProblemKind::credentials);
  EXPECT_TRUE(model.shown());
  EXPECT_EQ(model.kind(), int(AccountProblemKind::credentials));
  EXPECT_EQ(model.title(), u"Sign-in no longer works"_s);
  // Clearing the problem has to empty the title as well, not only lower the shown flag.
  problem->set(std::nullopt);
  EXPECT_FALSE(model.shown());
  EXPECT_EQ(model.title(), QString());
}

}  // namespace
}  // namespace zelvo
