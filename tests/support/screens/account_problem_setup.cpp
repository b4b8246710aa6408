/*
 * Sets up the stage for five account problems, mostly by having a local Xtream server give the
 * login answer that leads to the problem. A prepare function makes a ProblemWorld, which swaps in
 * its own data and connectivity, then sets the answer and adds the active account. The order
 * matters: adding the account runs its sync against the server before returning, so an answer set
 * later would miss that sync. The offline case differs: it changes the connectivity and skips the
 * sync.
 */
#include "support/screens/account_problem_setup.h"

#include <memory>

#include "core/network/network_providers.h"
#include "data/credentials/account_credentials.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/session/session_providers.h"
#include "features/shell/account_problem/account_problem.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QString kApi = u"/player_api.php"_s;

}  // namespace

// The count goes up before the answer, and nothing is awaited, so the task has finished by the
// time the caller gets it.
QCoro::Task<ConnectionKinds> FixedConnectivity::check() {
  ++checks_;
  co_return kinds_;
}

const QByteArray ProblemWorld::kActiveLogin = loginWithStatus("Active");
const QByteArray ProblemWorld::kWrongPasswordLogin = R"({"user_info":{"auth":0}})";

// `status` is pasted between the quotes unescaped, so it must not hold a quote or a backslash:
// `Banned` gives {"user_info":{"auth":1,"status":"Banned"}}.
QByteArray ProblemWorld::loginWithStatus(const QByteArray& status) {
  return R"({"user_info":{"auth":1,"status":")" + status + R"("}})";
}

ProblemWorld& ProblemWorld::prepare(ScreenStage& stage, bool online) {
  ProblemWorld& world = stage.make<ProblemWorld>(stage);
  giveStageItsOwnData(stage);
  Providers& providers = stage.providers();
  auto connectivity = std::make_shared<FixedConnectivity>(
      online ? ConnectionKinds{ConnectionKind::Wifi} : ConnectionKinds{ConnectionKind::None});
  // The override shares ownership of the connectivity; the world keeps a plain pointer to it,
  // through which a test can read checks().
  world.connectivity = connectivity.get();
  providers.override(connectivityProvider, std::shared_ptr<Connectivity>(connectivity));
  world.answerLogin(kActiveLogin);
  return world;
}

void ProblemWorld::answerLogin(const QByteArray& body, int status) {
  server.route(kApi, Response{.status = status, .body = body});
}

void ProblemWorld::answerEmptyCatalog() {
  for (const char* action : {"get_live_categories", "get_vod_categories", "get_series_categories",
                             "get_live_streams", "get_vod_streams", "get_series"}) {
    server.route(kApi + u"?action="_s + QString::fromLatin1(action), Response{.body = "[]"});
  }
}

Account ProblemWorld::addActiveAccount(const QString& name, bool sync) {
  Providers& providers = stage_.providers();
  AccountRepository& accounts = providers.get(accountRepositoryProvider);
  const Account account = zelvo::testing::waitFor(
      accounts.create(XtreamCredentials(server.url().toString(), u"viewer"_s, u"secret"_s),
                      AccountKind::xtream, name));
  zelvo::testing::waitFor(providers.get(sessionProvider).select(account.id));
  if (sync) {
    zelvo::testing::waitFor(providers.get(syncControllerProvider).start(account));
  }
  // The problem follows the account's row and the connectivity check, which arrive on later
  // turns of the event loop.
  providers.get(accountProblemProvider);
  const Observable<std::optional<Account>>& active = providers.get(activeAccountProvider);
  const Observable<std::optional<bool>>& online = providers.get(onlineProvider).online();
  // `has_value()` asks whether a check has answered at all, so the wait ends for offline (`false`)
  // as well as for online.
  waitUntil([&] {
    return active.value() && active.value()->id == account.id && online.value().has_value();
  });
  return account;
}

int ProblemWorld::logins() const {
  int count = 0;
  for (const Request& request : server.requests()) {
    // Catalogue requests share the login's path and differ by their `action=` parameter, so
    // /player_api.php?action=get_series adds 0 and the same path without an action adds 1.
    count += request.path == kApi && !request.query.contains(u"action="_s) ? 1 : 0;
  }
  return count;
}

QVariantMap prepareOfflineProblem(ScreenStage& stage) {
  ProblemWorld::prepare(stage, false).addActiveAccount(u"Home Cinema"_s, false);
  return {};
}

QVariantMap prepareServerProblem(ScreenStage& stage) {
  ProblemWorld& world = ProblemWorld::prepare(stage);
  world.answerLogin({}, 500);
  world.addActiveAccount(u"Home Cinema"_s);
  return {};
}

QVariantMap prepareExpiredProblem(ScreenStage& stage) {
  ProblemWorld& world = ProblemWorld::prepare(stage);
  // 28 February 2026, noon UTC.
  world.answerLogin(R"({"user_info":{"auth":1,"status":"Expired","exp_date":"1772280000"}})");
  world.addActiveAccount(u"Home Cinema"_s);
  return {};
}

QVariantMap prepareDisabledProblem(ScreenStage& stage) {
  ProblemWorld& world = ProblemWorld::prepare(stage);
  // `auth` stays 1 here, so the status alone sets this answer apart from the active one; the
  // wrong-password answer has `auth` 0 and no status.
  world.answerLogin(ProblemWorld::loginWithStatus("Banned"));
  world.addActiveAccount(u"Home Cinema"_s);
  return {};
}

QVariantMap prepareCredentialsProblem(ScreenStage& stage) {
  ProblemWorld& world = ProblemWorld::prepare(stage);
  world.answerLogin(ProblemWorld::kWrongPasswordLogin);
  world.addActiveAccount(u"Home Cinema"_s);
  return {};
}

}  // namespace zelvo::testing
