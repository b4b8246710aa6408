/*
 * Wires the parental service, the session and two observables out of shared services. The active
 * account flows one way: a change of the settings reaches the id observable through watchField,
 * and ActiveAccountTracker turns each id into a watched database row that feeds the account
 * observable. Nothing here writes the settings or the accounts.
 */
#include "data/session/session_providers.h"

#include <memory>
#include <utility>

#include "core/time/time_providers.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/settings/settings_providers.h"

namespace zelvo {
namespace {

// Keeps the active account's row current: a watched query of the row of the current id, replaced
// when the id changes. While the new id's row is read there is none: the row of the account
// before never stands for the new one. Owned by the observable it feeds.
class ActiveAccountTracker final : public QObject {
 public:
  ActiveAccountTracker(Observable<std::optional<Account>>& target,
                       std::shared_ptr<AccountRepository> accounts,
                       const Observable<std::optional<QString>>& activeId)
      : QObject(&target), target_(target), accounts_(std::move(accounts)) {
    activeId.watch(this, [this](const std::optional<QString>& id) { follow(id); });
  }

 private:
  void follow(const std::optional<QString>& id) {
    // Destroying the old query also drops its connection, so a late result of the previous account
    // cannot overwrite the none set next.
    row_.reset();
    target_.set(std::nullopt);
    if (!id) {
      return;
    }
    row_ = accounts_->watch(*id);
    connect(row_.get(), &ObservableBase::changed, this, [this] {
      // Two levels of none: an empty value() means nothing has been read yet and leaves the target
      // alone, while a value holding none means the row is gone and is passed on.
      if (row_->value()) {
        target_.set(*row_->value());
      }
    });
  }

  Observable<std::optional<Account>>& target_;
  std::shared_ptr<AccountRepository> accounts_;
  std::unique_ptr<db::WatchedQuery<std::optional<Account>>> row_;
};

}  // namespace

const Provider<ParentalService> parentalProvider{[](Providers& providers) {
  // The delay goes in as a function, so it is taken from the record current at the call; a plain
  // number would freeze it at construction.
  return std::make_shared<ParentalService>(
      providers.share(secretStoreProvider),
      [settings = providers.share(appSettingsProvider)] {
        return settings->settings().relockMinutes();
      },
      providers.share(clockProvider), providers.share(monotonicClockProvider));
}};

const Provider<Session> sessionProvider{[](Providers& providers) {
  return std::make_shared<Session>(providers.share(accountRepositoryProvider),
                                   providers.share(appSettingsProvider),
                                   providers.share(parentalProvider));
}};

const Provider<Observable<std::optional<QString>>> activeAccountIdProvider{
    [](Providers& providers) {
      const AppSettingsController& settings = providers.get(appSettingsProvider);
      auto activeId = std::make_shared<Observable<std::optional<QString>>>(
          settings.settings().activeAccountId());
      // The observable is the context, so the connection ends with it. The watcher holds a raw
      // pointer because a shared one, kept inside the connection, would stop the observable from
      // ever being released before the controller.
      settings.watchField(
          activeId.get(), &AppSettings::activeAccountId,
          [target = activeId.get()](const std::optional<QString>& id) { target->set(id); });
      return activeId;
    }};

const Provider<Observable<std::optional<Account>>> activeAccountProvider{[](Providers& providers) {
  auto account = std::make_shared<Observable<std::optional<Account>>>(std::nullopt);
  // No delete is needed: the tracker makes the observable its QObject parent and is destroyed with
  // it.
  new ActiveAccountTracker(*account, providers.share(accountRepositoryProvider),
                           providers.get(activeAccountIdProvider));
  return account;
}};

}  // namespace zelvo
