#include "features/settings/account_card_state.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

bool accountCardBusy(const QString& accountId, const std::optional<AccountSync>& record,
                     const QSet<QString>& runningJobs) {
  if (!record || record->guideFailure || record->catalog.failure()) {
    return false;
  }
  if (record->catalogDone() && record->guideDone()) {
    return false;
  }
  return runningJobs.contains(accountId) || runningJobs.contains(accountId + u":guide"_s);
}

}  // namespace zelvo
