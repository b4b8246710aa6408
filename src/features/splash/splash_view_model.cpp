#include "features/splash/splash_view_model.h"

#include <utility>

#include "core/async/detached_task.h"
#include "core/failure/failure.h"
#include "core/time/time_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "features/common/log_categories.h"
#include "shared/routing/launch_location.h"
#include "shared/routing/router.h"

namespace zelvo {

SplashViewModel::SplashViewModel(QObject* parent) : ViewModel(parent) {}

SplashViewModel::~SplashViewModel() = default;

int SplashViewModel::progressDuration() const {
  return int((finishing_ ? kSplashFinishDuration : kSplashLoadingDuration).count());
}

void SplashViewModel::onAttached(Providers& providers) {
  session_ = providers.share(sessionProvider);
  settings_ = providers.share(appSettingsProvider);
  accounts_ = providers.share(accountRepositoryProvider);
  sync_ = providers.share(syncControllerProvider);
  router_ = providers.share(appRouterProvider);
  scheduler_ = providers.share(schedulerProvider);
  minimum_ = scheduler_->singleShot(kSplashMinimum, [this] {
    minimumOver_ = true;
    finishWhenReady();
  });
  // Its continuations check that the splash is there. Should it break unexpectedly, the splash
  // leaves for the account list, from where every account can be opened or added.
  runDetached(decide(), "splash decision", [self = QPointer<SplashViewModel>(this)] {
    if (self) {
      self->leaveFor(LaunchTarget::profiles);
    }
  });
}

QCoro::Task<> SplashViewModel::decide() {
  const QPointer<SplashViewModel> self(this);
  // The services stay alive for the whole decision, whatever happens to the splash meanwhile.
  const std::shared_ptr<Session> session = session_;
  const std::shared_ptr<AppSettingsController> settings = settings_;
  const std::shared_ptr<AccountRepository> accounts = accounts_;
  const std::shared_ptr<SyncController> sync = sync_;

  LaunchTarget target{};
  try {
    auto launch = session->launchTarget();
    target = co_await launch;
  } catch (const ZelvoFailure& failure) {
    logStepFailed("reading the launch target", failure);
    co_return;  // nowhere to go: the splash stays
  }

  const std::optional<QString> activeId = settings->settings().activeAccountId();
  if (target == LaunchTarget::home && activeId) {
    std::optional<Account> account;
    try {
      auto lookup = accounts->byId(*activeId);
      account = co_await lookup;
    } catch (const ZelvoFailure& failure) {
      // The refresh is a courtesy: without the row the start screen still opens.
      logStepFailed("reading the active account for its refresh", failure);
    }
    if (account) {
      runDetached(sync->refreshIfStale(*account), "catalogue refresh at launch");
    }
  }

  if (self) {
    self->leaveFor(target);
  }
}

void SplashViewModel::leaveFor(LaunchTarget target) {
  destination_ = launchLocation(target, settings_->settings().startScreen());
  finishWhenReady();
}

void SplashViewModel::finishWhenReady() {
  if (!destination_ || !minimumOver_ || finishing_) {
    return;
  }
  finishing_ = true;
  Q_EMIT progressChanged();
  finish_ = scheduler_->singleShot(kSplashFinishDuration, [this] { router_->go(*destination_); });
}

}  // namespace zelvo
