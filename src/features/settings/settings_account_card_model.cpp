#include "features/settings/settings_account_card_model.h"

#include "core/async/detached_task.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "features/settings/account_card_state.h"
#include "features/settings/settings_texts.h"
#include "features/settings/settings_view_model.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

SettingsAccountCardModel::SettingsAccountCardModel(SettingsViewModel& settings)
    : QObject(&settings), settings_(settings) {}

SettingsAccountCardModel::~SettingsAccountCardModel() = default;

void SettingsAccountCardModel::attach(Providers& providers) {
  sync_ = providers.share(syncControllerProvider);
  router_ = providers.share(appRouterProvider);
}

void SettingsAccountCardModel::refresh() {
  const std::optional<Account>& account = settings_.account();
  std::optional<AccountSync> record;
  if (account) {
    const auto found = sync_->state().value().constFind(account->id);
    if (found != sync_->state().value().cend()) {
      record = *found;
    }
  }
  refreshing_ = account && accountCardBusy(account->id, record, sync_->running().value());
}

bool SettingsAccountCardModel::active() const {
  return settings_.account().has_value();
}

QString SettingsAccountCardModel::accountId() const {
  const std::optional<Account>& account = settings_.account();
  return account ? account->id : QString();
}

QString SettingsAccountCardModel::name() const {
  const std::optional<Account>& account = settings_.account();
  return account ? account->name : QString();
}

QString SettingsAccountCardModel::kindLine() const {
  const std::optional<Account>& account = settings_.account();
  const AppLocalizations* texts = settings_.l10n();
  return texts && account ? accountKindLine(*texts, *account) : QString();
}

QString SettingsAccountCardModel::countsLine() const {
  const std::optional<Account>& account = settings_.account();
  const AppLocalizations* texts = settings_.l10n();
  return texts && account ? accountCountsLine(*texts, *account) : QString();
}

QString SettingsAccountCardModel::secretsProblem() const {
  const AppLocalizations* texts = settings_.l10n();
  const QString& file = settings_.unusableSecretsFile();
  return texts && settings_.account() && !file.isEmpty() ? texts->passwordsFileCannotBeUsed(file)
                                                         : QString();
}

void SettingsAccountCardModel::manageAccounts() {
  router_->push(u"/accounts"_s);
}

void SettingsAccountCardModel::refreshLists() {
  const std::optional<Account>& account = settings_.account();
  if (account && !refreshing_) {
    runDetached(sync_->start(*account), "lists refresh");
  }
}

}  // namespace zelvo
