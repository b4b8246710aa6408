#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "data/db/rows.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/parental_service.h"
#include "data/settings/app_settings_controller.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// The screen the program opens with.
enum class LaunchTarget {
  onboarding,  // no account, and the onboarding pages were never finished
  addAccount,  // no account, onboarding finished
  profiles,    // the list of accounts
  home,        // an account was made active; the start screen of the settings opens
};

// The account that opens at launch: the default one, else the most recently used, else one never
// used; none when there is no account. Accounts in `skipped` are passed over.
std::optional<QString> launchAccountOf(const QList<Account>& accounts, const QStringList& skipped);

// Decides the first screen, removes the accounts that were added for one run only, and makes an
// account the active one. The active account is nothing but the `activeAccountId` setting.
class Session {
 public:
  Session(std::shared_ptr<AccountRepository> accounts,
          std::shared_ptr<AppSettingsController> settings,
          std::shared_ptr<ParentalService> parental);

  // Called once per start. First deletes the temporary accounts; one whose delete fails stays
  // listed, is left out of the decision and is tried again at the next start.
  QCoro::Task<LaunchTarget> launchTarget();
  // Marks the account used, ends a running parental unlock and makes the account the active one.
  // A failed save of the settings fails the task; the account is active and the unlock over all
  // the same.
  QCoro::Task<> select(QString id);
  // No account is active any more.
  QCoro::Task<> clear();
  // Deletes the account; when it was the active one, no account is active any more; when it was
  // the last one, the parental PIN goes too, since nothing is left for it to guard.
  QCoro::Task<> remove(QString id);

 private:
  // Deletes the temporary accounts; gives those that could not be deleted.
  QCoro::Task<QStringList> purgeTemporaryAccounts(QStringList temporary);

  std::shared_ptr<AccountRepository> accounts_;
  std::shared_ptr<AppSettingsController> settings_;
  std::shared_ptr<ParentalService> parental_;
};

}  // namespace zelvo
