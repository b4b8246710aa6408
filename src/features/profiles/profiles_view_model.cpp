/*
 * Runs the account chooser: it turns the watched account list into tiles and a highlighted
 * account, and turns taps into tasks that open, edit, add or delete accounts. A change of the list
 * or of the language leads to refresh, which rebuilds what shows. The actions look the account up
 * by id and start a coroutine that is left to run by itself. Opening a different account, adding,
 * editing and deleting first wait for passEditGate. Stored changes come back to the tiles through
 * the watched list, not through the actions themselves.
 */
#include "features/profiles/profiles_view_model.h"

#include <QVariantMap>
#include <utility>

#include "core/async/detached_task.h"
#include "core/async/observable.h"
#include "core/failure/failure.h"
#include "core/time/clock.h"
#include "core/time/time_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session.h"
#include "data/session/session_providers.h"
#include "data/settings/app_settings_controller.h"
#include "data/settings/settings_providers.h"
#include "features/common/log_categories.h"
#include "features/common/parental/settings_gate.h"
#include "features/profiles/account_menu.h"
#include "shared/l10n/app_locale.h"
#include "shared/l10n/app_localizations.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/routing/launch_location.h"
#include "shared/routing/router.h"
#include "shared/routing/routes.h"
#include "shared/widgets/overlays/overlay_stack.h"
#include "shared/widgets/snacks/snack_host.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// What the tasks left to run on by themselves are, for the log.
constexpr char kAccountMenu[] = "account menu";
constexpr char kAccountOpen[] = "account open";

// The colour of the trash icon in the snack that confirms a deletion.
const QColor kDeletedIconColor(0xC9, 0x3F, 0x0E);

}  // namespace

ProfilesViewModel::ProfilesViewModel(QObject* parent) : ViewModel(parent) {}

ProfilesViewModel::~ProfilesViewModel() = default;

void ProfilesViewModel::setEditing(bool editing) {
  // Stopping on an equal value keeps a two-way binding in QML from sending needless signals.
  if (editing_ == editing) {
    return;
  }
  editing_ = editing;
  Q_EMIT editingChanged();
}

QString ProfilesViewModel::continueLabel() const {
  // Empty both without an account and before the texts are there, so the view can bind to it from
  // the start.
  return highlighted_ && l10n() ? l10n()->continueWith(highlighted_->name) : QString();
}

int ProfilesViewModel::columnsFor(qreal windowWidth) const {
  return profileColumns(windowWidth);
}

qreal ProfilesViewModel::cellWidthFor(qreal availableWidth, qreal windowWidth) const {
  return profileCellWidth(availableWidth, profileColumns(windowWidth));
}

qreal ProfilesViewModel::cellXFor(int index, int count, qreal availableWidth,
                                  qreal windowWidth) const {
  return profileCellX(index, count, availableWidth, profileColumns(windowWidth));
}

// The shared objects are taken before followLanguage and the connection to accounts_, because both
// can lead to refresh, which uses clock_ without testing it.
void ProfilesViewModel::onAttached(Providers& providers) {
  accounts_ = providers.share(accountsProvider);
  settings_ = providers.share(appSettingsProvider);
  session_ = providers.share(sessionProvider);
  parental_ = providers.share(parentalProvider);
  locks_ = providers.share(lockRepositoryProvider);
  catalog_ = providers.share(catalogRepositoryProvider);
  repository_ = providers.share(accountRepositoryProvider);
  sync_ = providers.share(syncControllerProvider);
  router_ = providers.share(appRouterProvider);
  overlays_ = providers.share(overlayStackProvider);
  snacks_ = providers.share(snackHostProvider);
  clock_ = providers.share(clockProvider);

  settings_->watchField(this, &AppSettings::openDefaultOnLaunch, [this](bool open) {
    openDefaultOnLaunch_ = open;
    Q_EMIT openDefaultOnLaunchChanged();
  });
  followLanguage(providers);
  connect(accounts_.get(), &ObservableBase::changed, this, [this] { refresh(); });
  // The signal reports later changes only, so a list that is already loaded has to be read here
  // once.
  refresh();
}

void ProfilesViewModel::onLanguageChanged() {
  refresh();
}

void ProfilesViewModel::refresh() {
  // Both can be absent while the view-model is being attached; the refresh at the end of
  // onAttached or the next language change makes up for a call that stops here.
  if (!accounts_ || !l10n()) {
    return;
  }
  // Until the first list arrives, and when the query failed before any did, the list is empty.
  list_ = accounts_->value().value_or(QList<Account>());
  // profileTiles picks its highlighted tile with the same function and the same list as the line
  // below, so the marked tile and the continue button agree on the account.
  tiles_.setTiles(profileTiles(*l10n(), list_, clock_->now()));
  highlighted_ = highlightedAccount(list_);
  // Sent even when the account is the same one, because its name or the language of the label may
  // have changed.
  Q_EMIT highlightedChanged();
}

// Gives a copy, so the caller's account does not depend on list_, which refresh replaces. An id
// that is no longer in the list gives none, and the tap that carried it does nothing.
std::optional<Account> ProfilesViewModel::accountOf(const QString& accountId) const {
  for (const Account& account : list_) {
    if (account.id == accountId) {
      return account;
    }
  }
  return std::nullopt;
}

void ProfilesViewModel::setOpenDefaultOnLaunch(bool open) {
  // The switch follows the settings at once; the save runs on by itself.
  runDetached(settings_->update([open](const AppSettings& now) {
    return now.copyWith({.openDefaultOnLaunch = open});
  }),
              "launch setting save");
}

void ProfilesViewModel::tapTile(const QString& accountId) {
  const std::optional<Account> account = accountOf(accountId);
  if (!account) {
    return;
  }
  if (editing_) {
    runDetached(showMenu(*account), kAccountMenu);
  } else {
    runDetached(open(*account), kAccountOpen);
  }
}

void ProfilesViewModel::longPressTile(const QString& accountId) {
  if (const std::optional<Account> account = accountOf(accountId)) {
    runDetached(showMenu(*account), kAccountMenu);
  }
}

void ProfilesViewModel::continueWithHighlighted() {
  if (highlighted_) {
    runDetached(open(*highlighted_), kAccountOpen);
  }
}

void ProfilesViewModel::addAccount() {
  runDetached(add(), "account add");
}

// The account is passed by value so that the coroutine's frame owns it: continueWithHighlighted
// passes highlighted_, which a refresh may replace while this task is suspended.
QCoro::Task<> ProfilesViewModel::open(Account account) {
  // The task can outlive the view-model. The QPointer turns null when that goes, and the shared
  // pointers copied below keep the services alive, so the later steps need no member.
  const QPointer<ProfilesViewModel> self(this);
  const std::shared_ptr<Session> session = session_;
  const std::shared_ptr<SyncController> sync = sync_;
  const std::shared_ptr<AppSettingsController> settings = settings_;
  const std::shared_ptr<Router> router = router_;
  const std::optional<QString> activeId = settings->settings().activeAccountId();
  // With no active account, or when the active one is opened again, the gate is skipped.
  if (activeId && *activeId != account.id) {
    auto gate = passEditGate();
    // The operands run from left to right, so self is read after the gate has resumed, when the
    // view-model may be gone.
    if (!co_await std::move(gate) || !self) {
      co_return;  // switching to another account asks what the parental settings ask
    }
  }
  try {
    auto select = session->select(account.id);
    co_await select;
  } catch (const ZelvoFailure& failure) {
    logStepFailed("opening the account", failure);
    co_return;  // the account stays closed; the screen shows nothing more
  }
  // Started before the test of self, so the refresh happens even when the screen went during the
  // selection; only the navigation below depends on the screen.
  runDetached(sync->refreshIfStale(account), "catalogue refresh on open");
  if (!self) {
    co_return;
  }
  // The start screen is read now, not before the waits, so a setting changed meanwhile counts.
  router->go(startScreenLocation(settings->settings().startScreen()));
}

QCoro::Task<> ProfilesViewModel::showMenu(Account account) {
  // The view provides the component; until it has done so there is no menu to show.
  if (menuSheet_ == nullptr) {
    co_return;
  }
  const QPointer<ProfilesViewModel> self(this);
  const std::shared_ptr<AccountRepository> repository = repository_;
  // The sheet gets the choices as strings, and menuChoiceOf below reads its answer back from the
  // same strings.
  const QVariantMap properties{{u"choices"_s, menuResultsOf(accountMenuChoices(account))}};
  auto sheet = showZvSheet(*overlays_, menuSheet_, properties, account.name);
  const QVariant result = co_await sheet;
  if (!self) {
    co_return;  // the screen went while the sheet was open: its choice is dropped
  }
  const std::optional<AccountMenuChoice> choice = menuChoiceOf(result);
  if (!choice) {
    co_return;
  }
  switch (*choice) {
    case AccountMenuChoice::edit: {
      auto editing = edit(account);
      co_await editing;
      break;
    }
    case AccountMenuChoice::makeDefault:
      // The failure is caught here because this task runs detached, with no caller to handle it. A
      // success needs no further step, as the new default arrives with the account list.
      try {
        auto makeDefault = repository->setDefault(account.id);
        co_await makeDefault;
      } catch (const ZelvoFailure& failure) {
        // The star stays where it was.
        logStepFailed("making the account the default", failure);
      }
      break;
    case AccountMenuChoice::remove: {
      auto removal = confirmDelete(account);
      co_await removal;
      break;
    }
  }
}

QCoro::Task<bool> ProfilesViewModel::passEditGate() {
  // Without an active account the gate is given an empty id.
  return passSettingsGate(parental_, locks_, catalog_, router_,
                          settings_->settings().activeAccountId().value_or(QString()));
}

QCoro::Task<> ProfilesViewModel::add() {
  const QPointer<ProfilesViewModel> self(this);
  const std::shared_ptr<Router> router = router_;
  auto gate = passEditGate();
  // self is tested after the wait, so a page is not pushed on behalf of a screen that has gone.
  if (co_await std::move(gate) && self) {
    router->push(u"/accounts/add"_s);
  }
}

QCoro::Task<> ProfilesViewModel::edit(Account account) {
  const QPointer<ProfilesViewModel> self(this);
  const std::shared_ptr<Router> router = router_;
  auto gate = passEditGate();
  const bool passed = co_await gate;
  if (!passed || !self) {
    co_return;
  }
  // The result is dropped: the tiles follow the watched account list, not what the edit page
  // returns.
  auto editing = router->pushForResult(Routes::editAccount(account.id));
  co_await editing;
}

QCoro::Task<> ProfilesViewModel::confirmDelete(Account account) {
  if (deleteDialog_ == nullptr || !l10n()) {
    co_return;
  }
  const QPointer<ProfilesViewModel> self(this);
  const std::shared_ptr<SnackHost> snacks = snacks_;
  auto gate = passEditGate();
  // The texts are tested again after the wait because the title below needs them; the test at the
  // top spares the user the gate when no dialog could follow.
  if (!co_await std::move(gate) || !self || !l10n()) {
    co_return;
  }
  const QVariantMap properties{{u"title"_s, l10n()->deleteName(account.name)}};
  auto dialog = showZvDialog(*overlays_, deleteDialog_, properties);
  const QVariant confirmed = co_await dialog;
  if (confirmed.typeId() != QMetaType::Bool || !confirmed.toBool()) {
    co_return;
  }
  try {
    auto removal = deleteAccount(account);
    co_await removal;
  } catch (const ZelvoFailure& failure) {
    logStepFailed("removing the account", failure);
    co_return;  // the operation stops at the failing step and shows nothing
  }
  // The account is gone by now; this only decides whether the snack can still be shown.
  if (!self || !l10n()) {
    co_return;
  }
  snacks->showZvSnack(ZvIcons::trash, l10n()->accountDeleted(), {.iconColor = kDeletedIconColor});
}

QCoro::Task<> ProfilesViewModel::deleteAccount(Account account) {
  return session_->remove(account.id);
}

}  // namespace zelvo
