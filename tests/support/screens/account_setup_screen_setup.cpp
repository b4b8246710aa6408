/*
 * Brings the account-setup screen to a sync that is under way, failed or done. A prepare function
 * first tells the scene's server what to serve, then adds the account and syncs it, since the sync
 * reads whatever the server holds at that moment. The screen is then given the account's id to
 * find that sync by.
 */
#include "support/screens/account_setup_screen_setup.h"

#include <memory>

#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/session/session_providers.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {

SetupScene::SetupScene(ScreenStage& stage) : world(ScreenStage::kStart), stage_(stage) {
  giveStageItsOwnData(stage);
}

// The body runs before the members are destroyed, so the server in `world` can still answer while
// the last syncs end. The stage's providers must still be alive here too.
SetupScene::~SetupScene() {
  world.finish(stage_.providers().get(syncControllerProvider));
}

SetupScene& SetupScene::prepare(ScreenStage& stage) {
  return stage.make<SetupScene>(stage);
}

Account SetupScene::addAccount(const QString& name) {
  const Account account = world.addActiveAccount(stage_.providers(), name);
  const auto& activeId = stage_.providers().get(activeAccountIdProvider);
  waitUntil([&] { return activeId.value() == account.id; });
  return account;
}

void SetupScene::startSync(const Account& account) {
  // Dropping a QCoro task does not cancel its coroutine, so the sync outlives `syncing`; the
  // destructor waits for it.
  auto syncing = stage_.providers().get(syncControllerProvider).start(account);  // runs on
}

void SetupScene::sync(const Account& account) {
  zelvo::testing::waitFor(stage_.providers().get(syncControllerProvider).start(account));
}

QVariantMap setupScreenProperties(const Account& account) {
  return {{u"accountId"_s, account.id}};
}

// The channels are in, the movies are on their way and the series wait.
QVariantMap prepareAccountSetupLoading(ScreenStage& stage) {
  SetupScene& scene = SetupScene::prepare(stage);
  scene.world.serveCatalog(248, 30);
  scene.world.stall("get_vod_streams");
  const Account account = scene.addAccount();
  scene.startSync(account);
  const SyncController& sync = stage.providers().get(syncControllerProvider);
  // The stalled movie answer holds the sync in this phase, so the screen cannot load too late to
  // show it.
  waitUntil([&] { return sync.record(account.id).catalog.movies.phase == SectionPhase::loading; });
  return setupScreenProperties(account);
}

// The server fails every sign-in with HTTP 500.
QVariantMap prepareAccountSetupFailed(ScreenStage& stage) {
  SetupScene& scene = SetupScene::prepare(stage);
  scene.world.serveCatalog(0, 0);
  // The empty action stands for the sign-in, which carries no `action`.
  scene.world.answer("", Response{.status = 500});
  const Account account = scene.addAccount();
  scene.sync(account);
  return setupScreenProperties(account);
}

// 248 channels and five days of guide.
QVariantMap prepareAccountSetupDone(ScreenStage& stage) {
  SetupScene& scene = SetupScene::prepare(stage);
  scene.world.serveCatalog(248, 5 * 24);
  const Account account = scene.addAccount();
  scene.sync(account);
  return setupScreenProperties(account);
}

}  // namespace zelvo::testing
