/*
 * Rebuilds the whole screen content whenever the sync state, the active account, the language or
 * the account id changes, and signals the view only when the result differs. Attaching fetches the
 * services and subscribes to them; refresh does nothing until it has what it needs. A retry runs
 * as a detached coroutine and hands nothing back: its progress shows through the watched sync
 * state. The button actions use the services directly, so they need the attach to have happened.
 */
#include "features/account_setup/account_setup_view_model.h"

#include <utility>

#include "core/async/detached_task.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/log_categories.h"
#include "qcoro/qcorotask.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/routing/routes.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the account afresh and runs its sync, which does nothing while one runs already. Holds
// its services itself, so it runs to its end when the screen goes. A failed read starts nothing
// and leaves the failed view in place, with Retry.
QCoro::Task<> syncAgain(std::shared_ptr<AccountRepository> accounts,
                        std::shared_ptr<SyncController> sync, QString accountId) {
  // Declared outside the try block because the sync starts after it; the catch covers only the
  // reading of the account.
  std::optional<Account> account;
  try {
    auto reading = accounts->byId(std::move(accountId));
    account = co_await reading;
  } catch (const ZelvoFailure& failure) {
    logStepFailed("reading the account to set up", failure);
    co_return;
  }
  if (account) {
    auto syncing = sync->start(std::move(*account));
    co_await syncing;
  }
}

AccountSetupViewModel::Tone toneOf(SectionTone tone) {
  switch (tone) {
    case SectionTone::plain:
      return AccountSetupViewModel::Plain;
    case SectionTone::ready:
      return AccountSetupViewModel::Ready;
    case SectionTone::failed:
      return AccountSetupViewModel::Unavailable;
  }
  // The switch has no default, which lets a compiler warn about an unhandled tone; this return
  // covers a value outside the enum.
  return AccountSetupViewModel::Plain;
}

}  // namespace

AccountSetupViewModel::AccountSetupViewModel(QObject* parent) : ViewModel(parent) {}

AccountSetupViewModel::~AccountSetupViewModel() = default;

void AccountSetupViewModel::setAccountId(const QString& accountId) {
  // Setting the same id again sends no signal and rebuilds nothing.
  if (accountId_ == accountId) {
    return;
  }
  accountId_ = accountId;
  Q_EMIT accountIdChanged();
  refresh();
}

AccountSetupViewModel::View AccountSetupViewModel::view() const {
  switch (content_.view) {
    case SetupView::loading:
      return Loading;
    case SetupView::failed:
      return Failed;
    case SetupView::allSet:
      return AllSet;
  }
  return Loading;
}

QVariantList AccountSetupViewModel::sections() const {
  QVariantList rows;
  for (const SetupSectionRow& row : content_.sections) {
    // The view finds these values by their key text, so a renamed key breaks it without a compile
    // error. The tone travels as an int that matches the Tone enum known to QML.
    rows.append(QVariantMap{
        {u"title"_s, row.title},
        {u"figure"_s, row.line.figure},
        {u"tone"_s, int(toneOf(row.line.tone))},
        {u"titleBright"_s, row.line.titleBright},
        {u"solidBar"_s, row.line.solidBar},
        {u"fraction"_s, row.line.fraction},
    });
  }
  return rows;
}

QVariantList AccountSetupViewModel::stats() const {
  QVariantList tiles;
  for (const SetupStat& stat : content_.stats) {
    tiles.append(QVariantMap{{u"value"_s, stat.value}, {u"label"_s, stat.label}});
  }
  return tiles;
}

void AccountSetupViewModel::onAttached(Providers& providers) {
  // The pointers are filled before the language and the two watches are hooked up, because those
  // lead to refresh, which reads them.
  accounts_ = providers.share(accountRepositoryProvider);
  sync_ = providers.share(syncControllerProvider);
  activeAccount_ = providers.share(activeAccountProvider);
  router_ = providers.share(appRouterProvider);
  followLanguage(providers);
  sync_->state().watch(this, [this](const SyncController::State&) { refresh(); });
  activeAccount_->watch(this, [this](const std::optional<Account>&) { refresh(); });
}

void AccountSetupViewModel::onLanguageChanged() {
  refresh();
}

// Every change of the controller's map arrives here; only a change of what this account's entry
// shows reaches the view.
void AccountSetupViewModel::refresh() {
  if (!l10n() || !sync_ || !activeAccount_) {
    return;
  }
  AccountSetupContent next =
      accountSetupContent(sync_->record(accountId_), activeAccount_->value(), *l10n());
  if (next == content_) {
    return;
  }
  // The new content must be in place before the signal, since bindings call the getters while it
  // is emitted. One signal serves all the content properties.
  content_ = std::move(next);
  Q_EMIT contentChanged();
}

void AccountSetupViewModel::retry() {
  runDetached(syncAgain(accounts_, sync_, accountId_), "sync retry");
}

void AccountSetupViewModel::watchLiveTv() {
  router_->go(u"/live"_s);
}

void AccountSetupViewModel::startWatching() {
  router_->go(u"/home"_s);
}

void AccountSetupViewModel::editDetails() {
  // Edits the account this screen follows, which is looked up by id and not taken from the active
  // account.
  router_->go(Routes::editAccount(accountId_));
}

}  // namespace zelvo
