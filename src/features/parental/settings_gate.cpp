/*
 * Lets the caller into the parental settings at once when they are not locked, and otherwise opens
 * the PIN entry and waits for its result. The shares are taken by value, so what decideLock()
 * refers to lives through the wait.
 */
#include "features/parental/settings_gate.h"

#include <QVariant>
#include <utility>

#include "features/parental/lock_decision.h"
#include "shared/routing/router.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

QCoro::Task<bool> passSettingsGate(std::shared_ptr<ParentalService> parental,
                                   std::shared_ptr<LockRepository> locks,
                                   std::shared_ptr<CatalogRepository> catalog,
                                   std::shared_ptr<Router> router, QString accountId) {
  auto deciding =
      decideLock(*parental, *locks, *catalog, std::move(accountId), GateTarget::settings());
  const LockDecision decision = co_await std::move(deciding);
  if (!decision.locked) {
    co_return true;
  }
  auto asking = router->pushForResult(u"/pin"_s);
  const QVariant entered = co_await std::move(asking);
  // Only a boolean true passes; an entry closed without a result does not.
  co_return entered.typeId() == QMetaType::Bool&& entered.toBool();
}

}  // namespace zelvo
