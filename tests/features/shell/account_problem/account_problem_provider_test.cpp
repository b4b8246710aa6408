/*
 * Checks that the current account problem follows the active account, the connectivity and the
 * outcome of that account's syncs. A test sets the server's login answer, creates and selects an
 * account, runs a sync to its end and then reads the kind. The catalogue lists are always empty,
 * so the account never gains content that would hide a connection problem.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <memory>

#include "core/network/fake_connectivity.h"
#include "core/network/network_providers.h"
#include "data/credentials/account_credentials.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/session/session_providers.h"
#include "features/shell/account_problem/account_problem.h"
#include "support/data_container.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::Response;

const QString kApi = u"/player_api.php"_s;

// The provider in a container wired as the program's, over a real database, a local Xtream
// server and a connectivity the test drives.
class AccountProblemProviderTest : public ::testing::Test {
 protected:
  // Runs after all members are initialized, so the server is there to take the routes. The login
  // has no action in its query, while each list has its own, so answerLogin can change the login
  // alone.
  AccountProblemProviderTest() {
    answerLogin(R"({"user_info":{"auth":1,"status":"Active"}})");
    for (const char* action : {"get_live_categories", "get_vod_categories", "get_series_categories",
                               "get_live_streams", "get_vod_streams", "get_series"}) {
      server.route(kApi + u"?action="_s + QString::fromLatin1(action), Response{.body = "[]"});
    }
  }

  // Calling it again changes the answer for the syncs that follow, which is how a test moves from
  // one outcome to the next.
  void answerLogin(const QByteArray& body, int status = 200) {
    server.route(kApi, Response{.status = status, .body = body});
  }

  Account create(const QString& name) {
    return testing::waitFor(
        container.providers.get(accountRepositoryProvider)
            .create(XtreamCredentials(server.url().toString(), u"viewer"_s, u"secret"_s),
                    AccountKind::xtream, name));
  }

  // Waits until the active account has caught up as well, since the selection reaches
  // activeAccountProvider separately. Reading the problem earlier could still show the state
  // without an account.
  void select(const Account& account) {
    testing::waitFor(container.providers.get(sessionProvider).select(account.id));
    const auto& active = container.providers.get(activeAccountProvider);
    ASSERT_TRUE(
        testing::waitUntil([&] { return active.value() && active.value()->id == account.id; }));
  }

  // Returns once the sync has ended, so a test can read kind() right after it.
  void sync(const Account& account) {
    testing::waitFor(container.providers.get(syncControllerProvider).start(account));
  }

  // The kind of the current problem; none without one.
  std::optional<AccountProblemKind> kind() const {
    const std::optional<AccountProblem>& current = problem.value();
    return current ? std::optional(current->kind) : std::nullopt;
  }

  // Puts the preferences and the connectivity in place before the provider is first read.
  bool wire() {
    container.usePreferences();
    container.providers.override(connectivityProvider, std::shared_ptr<Connectivity>(connectivity));
    return true;
  }

  testing::DataContainer container;
  std::shared_ptr<testing::FakeConnectivity> connectivity =
      std::make_shared<testing::FakeConnectivity>();
  testing::HttpTestServer server;
  // Exists for its side effect. Members are initialized in the order of declaration, so wire()
  // must stand after the container and the connectivity it uses and before problem, which reads
  // the provider.
  const bool wired = wire();
  const Observable<std::optional<AccountProblem>>& problem =
      container.providers.get(accountProblemProvider);
};

TEST_F(AccountProblemProviderTest, FollowsTheAccountTheOnlineFlagAndTheCatalogFailure) {
  EXPECT_EQ(kind(), std::nullopt);  // no active account

  const Account account = create(u"Home"_s);
  select(account);
  EXPECT_EQ(kind(), std::nullopt);  // online, nothing failed yet

  answerLogin({}, 500);
  sync(account);
  ASSERT_EQ(kind(), AccountProblemKind::server);
  EXPECT_EQ(problem.value()->account.id, account.id);
  ASSERT_TRUE(problem.value()->failure);
  EXPECT_EQ(problem.value()->failure->as<ServerErrorFailure>()->statusCode, 500);

  // The failed sync is still remembered behind the offline state: when Wi-Fi returns, the kind
  // goes back to server without another sync.
  connectivity->change({ConnectionKind::None});
  EXPECT_EQ(kind(), AccountProblemKind::offline);
  connectivity->change({ConnectionKind::Wifi});
  EXPECT_EQ(kind(), AccountProblemKind::server);

  // The login answers with HTTP 200 here, so it is the status in its body that turns the problem
  // into disabled.
  answerLogin(R"({"user_info":{"auth":1,"status":"Banned"}})");
  sync(account);
  EXPECT_EQ(kind(), AccountProblemKind::disabled);

  answerLogin(R"({"user_info":{"auth":1,"status":"Active"}})");
  sync(account);  // succeeds with an empty catalogue: nothing left to explain
  EXPECT_EQ(kind(), std::nullopt);
}

TEST_F(AccountProblemProviderTest, SyncsOfOtherAccountsChangeNothing) {
  const Account active = create(u"Home"_s);
  const Account other = create(u"Other"_s);
  select(active);
  answerLogin({}, 500);
  sync(active);
  ASSERT_EQ(kind(), AccountProblemKind::server);

  QObject context;
  int changes = 0;
  // Connected after the active account's sync, so the counter sees only what the other one causes.
  // That sync gets the same HTTP 500, and would show up if failures weren't kept apart by account.
  QObject::connect(&problem, &ObservableBase::changed, &context, [&changes] { ++changes; });
  sync(other);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(kind(), AccountProblemKind::server);
}

}  // namespace
}  // namespace zelvo
