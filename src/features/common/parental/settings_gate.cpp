#include "features/common/parental/settings_gate.h"

#include <QVariant>
#include <utility>

#include "core/failure/failure.h"
#include "data/credentials/file_secret_store.h"
#include "data/repositories/parental_service.h"
#include "features/common/parental/lock_decision.h"
#include "shared/routing/router.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

QCoro::Task<bool> passSettingsGate(std::shared_ptr<ParentalService> parental,
                                   std::shared_ptr<LockRepository> locks,
                                   std::shared_ptr<CatalogRepository> catalog,
                                   std::shared_ptr<Router> router, QString accountId) {
  // A PIN kept in a secrets file that cannot be used cannot be asked for, and guards nothing that
  // deleting the file would not open: the accounts stay reachable, so that the user can remove
  // the account or enter its password again (which sets a damaged file aside).
  bool pinUnreadable = false;
  try {
    auto asking = parental->hasPin();
    co_await std::move(asking);
  } catch (const ZelvoFailure& failure) {
    pinUnreadable = unusableSecretFileOf(failure).has_value();
  }
  if (pinUnreadable) {
    co_return true;
  }
  auto deciding =
      decideLock(*parental, *locks, *catalog, std::move(accountId), GateTarget::settings());
  const LockDecision decision = co_await std::move(deciding);
  if (!decision.locked) {
    co_return true;
  }
  auto asking = router->pushForResult(u"/pin"_s);
  const QVariant entered = co_await std::move(asking);
  co_return entered.typeId() == QMetaType::Bool&& entered.toBool();
}

}  // namespace zelvo
