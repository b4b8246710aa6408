#include "data/session/session.h"

#include <algorithm>
#include <utility>

#include "core/failure/failure.h"
#include "core/logging/exception_text.h"
#include "data/core/log_categories.h"

namespace zelvo {
namespace {

// Later use first; never used last.
bool usedLater(const Account& left, const Account& right) {
  if (!left.lastUsedAt || !right.lastUsedAt) {
    return left.lastUsedAt.has_value() && !right.lastUsedAt.has_value();
  }
  return *left.lastUsedAt > *right.lastUsedAt;
}

}  // namespace

std::optional<QString> launchAccountOf(const QList<Account>& accounts, const QStringList& skipped) {
  QList<Account> candidates;
  std::copy_if(accounts.cbegin(), accounts.cend(), std::back_inserter(candidates),
               [&](const Account& account) { return !skipped.contains(account.id); });
  if (candidates.isEmpty()) {
    return std::nullopt;
  }
  const auto byDefault = std::find_if(candidates.cbegin(), candidates.cend(),
                                      [](const Account& account) { return account.isDefault; });
  if (byDefault != candidates.cend()) {
    return byDefault->id;
  }
  return std::min_element(candidates.cbegin(), candidates.cend(), usedLater)->id;
}

Session::Session(std::shared_ptr<AccountRepository> accounts,
                 std::shared_ptr<AppSettingsController> settings,
                 std::shared_ptr<ParentalService> parental)
    : accounts_(std::move(accounts)),
      settings_(std::move(settings)),
      parental_(std::move(parental)) {}

QCoro::Task<LaunchTarget> Session::launchTarget() {
  const QStringList temporary = settings_->settings().temporaryAccountIds();
  QStringList pending;
  if (!temporary.isEmpty()) {
    auto purging = purgeTemporaryAccounts(temporary);
    pending = co_await std::move(purging);
    auto updating = settings_->update([&](const AppSettings& settings) {
      const bool activeWasTemporary =
          settings.activeAccountId() && temporary.contains(*settings.activeAccountId());
      return settings.copyWith({
          .activeAccountId = activeWasTemporary
                                 ? AppSettings::NullableText([] { return std::nullopt; })
                                 : AppSettings::NullableText(),
          .temporaryAccountIds = pending,
      });
    });
    co_await std::move(updating);
  }

  auto listing = accounts_->all();
  const QList<Account> accounts = co_await std::move(listing);
  const std::optional<QString> chosen = launchAccountOf(accounts, pending);
  if (!chosen) {
    co_return settings_->settings().onboardingDone() ? LaunchTarget::addAccount
                                                     : LaunchTarget::onboarding;
  }
  if (!settings_->settings().openDefaultOnLaunch()) {
    co_return LaunchTarget::profiles;
  }
  auto selecting = select(*chosen);
  co_await std::move(selecting);
  co_return LaunchTarget::home;
}

QCoro::Task<QStringList> Session::purgeTemporaryAccounts(QStringList temporary) {
  QStringList failed;
  for (const QString& id : temporary) {
    try {
      auto removing = accounts_->remove(id);
      co_await std::move(removing);
    } catch (const ZelvoFailure& failure) {
      // A locked file or a secret store that refuses: the account stays listed and is tried
      // again at the next start, and this start still reaches its first screen.
      qCInfo(accountsLog).noquote()
          << u"temporary account" << id << u"stays until the next start:" << failureText(failure);
      failed.append(id);
    }
  }
  co_return failed;
}

QCoro::Task<> Session::select(QString id) {
  auto touching = accounts_->touch(id);
  co_await std::move(touching);
  // The update publishes the id before it saves: the unlock ends first, so that it never covers
  // the new account, whatever the save does.
  parental_->relock();
  auto updating = settings_->update([&](const AppSettings& settings) {
    return settings.copyWith({.activeAccountId = [&] { return std::optional<QString>(id); }});
  });
  co_await std::move(updating);
}

QCoro::Task<> Session::clear() {
  return settings_->update([](const AppSettings& settings) {
    return settings.copyWith({.activeAccountId = [] { return std::optional<QString>(); }});
  });
}

QCoro::Task<> Session::remove(QString id) {
  auto removing = accounts_->remove(id);
  co_await std::move(removing);
  if (settings_->settings().activeAccountId() == id) {
    auto clearing = clear();
    co_await std::move(clearing);
  }
  auto listing = accounts_->all();
  const QList<Account> remaining = co_await std::move(listing);
  if (remaining.isEmpty()) {
    auto forgetting = parental_->removePin();
    co_await std::move(forgetting);
  }
}

}  // namespace zelvo
