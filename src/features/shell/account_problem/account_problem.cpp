#include "features/shell/account_problem/account_problem.h"

#include <memory>
#include <utility>

#include "core/network/network_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/session/session_providers.h"
#include "features/shell/account_problem/account_problem_decision.h"

namespace zelvo {
namespace {

// Keeps the problem current: decides again when the active account or the online flag changes,
// or when the failure of the account's catalogue sync does (the sync's progress alone changes
// nothing). Owned by the observable it feeds.
class AccountProblemTracker final : public QObject {
 public:
  AccountProblemTracker(Observable<std::optional<AccountProblem>>& target,
                        const Observable<std::optional<Account>>& account,
                        const Observable<std::optional<bool>>& online, const SyncController& sync)
      : QObject(&target), target_(target), account_(account), online_(online), sync_(sync) {
    account.watch(this, [this](const std::optional<Account>&) {
      failure_ = selectedFailure();
      decide();
    });
    online.watch(this, [this](const std::optional<bool>&) { decide(); });
    sync.state().watch(this, [this](const SyncController::State&) {
      std::optional<ZelvoFailure> failure = selectedFailure();
      if (!sameFailure(failure, failure_)) {
        failure_ = std::move(failure);
        decide();
      }
    });
  }

 private:
  // The failure of the active account's catalogue sync; none without a record.
  std::optional<ZelvoFailure> selectedFailure() const {
    const std::optional<Account>& account = account_.value();
    if (!account || !sync_.state().value().contains(account->id)) {
      return std::nullopt;
    }
    return sync_.state().value().value(account->id).standingFailure();
  }

  void decide() { target_.set(accountProblemOf(account_.value(), online_.value(), failure_)); }

  Observable<std::optional<AccountProblem>>& target_;
  const Observable<std::optional<Account>>& account_;
  const Observable<std::optional<bool>>& online_;
  const SyncController& sync_;
  std::optional<ZelvoFailure> failure_;
};

}  // namespace

const Provider<Observable<std::optional<AccountProblem>>> accountProblemProvider{
    [](Providers& providers) {
      auto problem = std::make_shared<Observable<std::optional<AccountProblem>>>(std::nullopt);
      new AccountProblemTracker(*problem, providers.get(activeAccountProvider),
                                providers.get(onlineProvider).online(),
                                providers.get(syncControllerProvider));
      return problem;
    }};

}  // namespace zelvo
