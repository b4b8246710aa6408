/*
 * Builds the stage the tab shell stands on: services first, then a selected account, then the
 * route. prepareShell keeps that order because addActiveAccount already writes through the
 * database and secrets that installShellServices puts in place. The online and the offline screen
 * differ only in the connection kind reported.
 */
#include "support/screens/shell_setup.h"

#include <memory>

#include "core/network/network_providers.h"
#include "data/db/zelvo_database.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "shared/routing/router.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {

namespace {

QVariantMap prepareShell(ScreenStage& stage, const ConnectionKinds& report) {
  installShellServices(stage, report);
  // Loopback port 9 normally has no listener, so requests to this account's server fail on the
  // machine itself.
  addActiveAccount(stage, u"http://127.0.0.1:9"_s, AccountContent::some);
  stage.providers().get(appRouterProvider).go(u"/home"_s);
  return {};
}

}  // namespace

ShellConnectivity& installShellServices(ScreenStage& stage, ConnectionKinds report) {
  giveStageItsOwnData(stage);
  Providers& providers = stage.providers();
  // The shared pointer made from it below has an empty owner: it points at the object but never
  // deletes it.
  auto& connectivity = stage.make<ShellConnectivity>(std::move(report));
  // The stage owns the connectivity; the container only borrows it.
  providers.override(connectivityProvider,
                     std::shared_ptr<Connectivity>(std::shared_ptr<void>(), &connectivity));
  return connectivity;
}

Account addActiveAccount(ScreenStage& stage, const QString& serverUrl, AccountContent content) {
  Providers& providers = stage.providers();
  const Account created =
      zelvo::testing::waitFor(providers.get(accountRepositoryProvider)
                                  .create(XtreamCredentials(serverUrl, u"user"_s, u"pw"_s),
                                          AccountKind::xtream, u"Home TV"_s));
  const QString id = created.id;
  // create() is given no counts, so the content is written straight into the account's row.
  if (content == AccountContent::some) {
    zelvo::testing::waitFor(providers.get(databaseProvider).write([id](db::Writer& writer) {
      return writer.update<db::AccountsTable>(
          {.liveCount = 120, .movieCount = 40, .seriesCount = 12}, {"id = ?", {id}});
    }));
  }
  zelvo::testing::waitFor(providers.get(sessionProvider).select(id));
  // The wait compares the count as well, since an account read before the update would otherwise
  // end it too early. An account without content is expected to show 0.
  const qint64 channels = content == AccountContent::some ? 120 : 0;
  const auto& active = providers.get(activeAccountProvider);
  waitUntil(
      [&active, channels] { return active.value() && active.value()->liveCount == channels; });
  // Returned from the provider rather than from `created`, which predates the counts.
  return *active.value();
}

QVariantMap prepareShellScreen(ScreenStage& stage) {
  return prepareShell(stage, {ConnectionKind::Wifi});
}

QVariantMap prepareOfflineShellScreen(ScreenStage& stage) {
  return prepareShell(stage, {ConnectionKind::None});
}

}  // namespace zelvo::testing
