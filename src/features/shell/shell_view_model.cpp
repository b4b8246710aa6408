/*
 * Turns the router's branch index into what the bottom bar, the rail and the account-problem view
 * show, and passes choices on them back to the router. A choice changes no state here: go() asks
 * the router, and followBranch takes over the index once the router reports it. Bar, rail and
 * branches each have their own index order, converted through AppDestination. onAttached fetches
 * the services before it starts the watches, because their callbacks use those pointers.
 */
#include "features/shell/shell_view_model.h"

#include <QColor>

#include "core/async/detached_task.h"
#include "core/network/network_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/shell/account_problem/account_problem.h"
#include "features/shell/shell_navigation.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/routing/router.h"
#include "shared/screens/variant_list.h"
#include "shared/widgets/snacks/snack_host.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

namespace {

// The colour of the new-channels snack's playlist icon.
constexpr QColor kNewChannelsIconColor(0x2F, 0x6F, 0xB0);

}  // namespace

// The getters dereference l10n_ without a check, so it starts in English until the locale watch in
// onAttached replaces it.
ShellViewModel::ShellViewModel(QObject* parent)
    : ViewModel(parent),
      l10n_(lookupAppLocalizations(u"en")),
      visited_(static_cast<qsizetype>(kAppDestinations.size()), false) {}

int ShellViewModel::phoneIndex() const {
  const std::optional<AppDestination> destination = destinationAtBranch(branchIndex_);
  return destination ? phoneIndexOf(*destination) : -1;
}

// Gives -1, no selected item, when the branch index has no destination. Settings is 6 here but 5
// on the bar, which has no place for the guide.
int ShellViewModel::railIndex() const {
  const std::optional<AppDestination> destination = destinationAtBranch(branchIndex_);
  return destination ? railIndexOf(*destination) : -1;
}

// Worked out from branchIndex_ and hasProblem_ on each call, so code that changes either must
// compare the result before and after to know whether to signal.
bool ShellViewModel::problemShown() const {
  const std::optional<AppDestination> destination = destinationAtBranch(branchIndex_);
  return destination && problemCovers(hasProblem_, *destination);
}

QVariantList ShellViewModel::phoneItems() const {
  // The namespace is spelled out because the member function of the same name hides the free one.
  return variantListOf(zelvo::phoneItems(*l10n_));
}

QVariantList ShellViewModel::railItems() const {
  return variantListOf(zelvo::railItems(*l10n_));
}

QVariantList ShellViewModel::railTrailing() const {
  return {QVariant::fromValue(railTrailingItem(*l10n_))};
}

QStringList ShellViewModel::branchTitles() const {
  QStringList titles;
  // branchPaths walks the same array, so entry i of both lists belongs to the same destination.
  for (const AppDestination destination : kAppDestinations) {
    titles.append(labelOf(destination, LabelPlace::rail, *l10n_));
  }
  return titles;
}

QStringList ShellViewModel::branchPaths() {
  QStringList paths;
  for (const AppDestination destination : kAppDestinations) {
    paths.append(pathOf(destination));
  }
  return paths;
}

void ShellViewModel::selectOnBar(int index) {
  go(phoneDestinationAt(index));
}

void ShellViewModel::selectOnRail(int index) {
  go(railDestinationAt(index));
}

void ShellViewModel::go(std::optional<AppDestination> destination) {
  // An index outside the bar or rail arrives as none and is ignored, as is a choice made before
  // attaching or after the router is gone. The current branch is passed on too, since choosing it
  // again resets it.
  if (destination && router_) {
    router_->goBranch(branchIndexOf(*destination));
  }
}

void ShellViewModel::onAttached(Providers& providers) {
  router_ = &providers.get(appRouterProvider);
  sync_ = &providers.get(syncControllerProvider);
  snacks_ = &providers.get(snackHostProvider);
  activeAccount_ = &providers.get(activeAccountProvider);
  activeAccountId_ = &providers.get(activeAccountIdProvider);

  providers.get(appLocaleProvider).resolvedLocaleName().watch(this, [this](const QString& name) {
    // Replaced before the signal, so that bindings reading the labels again get the new language.
    l10n_ = lookupAppLocalizations(name);
    Q_EMIT labelsChanged();
  });

  // The signal only reports later changes, so the starting branch is taken by hand; this also
  // marks it as visited.
  followBranch(router_->branchIndex());
  connect(router_, &Router::branchIndexChanged, this,
          [this] { followBranch(router_->branchIndex()); });
  connect(router_, &Router::branchReset, this, &ShellViewModel::branchReset);

  providers.get(accountProblemProvider)
      .watch(this, [this](const std::optional<AccountProblem>& problem) {
        const bool shown = problemShown();
        hasProblem_ = problem.has_value();
        if (problemShown() != shown) {
          Q_EMIT problemShownChanged();
        }
      });

  providers.get(onlineProvider).online().watch(this, [this](const std::optional<bool>& online) {
    onOnline(online);
  });

  // The first call gives the watch its starting value, so a count already on record is not
  // announced. The count depends on both the sync records and the active account, hence the two
  // connections.
  const auto followNewChannels = [this] { onNewChannels(selectedNewChannels()); };
  followNewChannels();
  connect(&sync_->state(), &ObservableBase::changed, this, followNewChannels);
  connect(activeAccountId_, &ObservableBase::changed, this, followNewChannels);
}

void ShellViewModel::followBranch(int index) {
  // Read before branchIndex_ changes: with a problem, going from home to settings turns it from
  // true to false, and only this old value reveals that.
  const bool shown = problemShown();
  const int previous = branchIndex_;
  branchIndex_ = index;
  if (index >= 0 && index < visited_.size() && !visited_[index]) {
    visited_[index] = true;
    Q_EMIT visitedChanged();
  }
  if (previous != index) {
    Q_EMIT branchIndexChanged();
  }
  if (problemShown() != shown) {
    Q_EMIT problemShownChanged();
  }
}

void ShellViewModel::onOnline(const std::optional<bool>& online) {
  // Comes before the account check because the watch has to see each value to remember the last
  // one. A return without an active account is used up, not kept for later.
  if (!reconnect_.reconnected(online)) {
    return;
  }
  if (const std::optional<Account>& account = activeAccount_->value()) {
    // Runs to its end on its own; the shell does not wait for it.
    runDetached(sync_->retryAfterReconnect(*account), "sync after reconnect");
  }
}

std::optional<qint64> ShellViewModel::selectedNewChannels() const {
  const std::optional<QString>& id = activeAccountId_->value();
  if (!id) {
    return std::nullopt;
  }
  const auto record = sync_->state().value().constFind(*id);
  return record == sync_->state().value().cend() ? std::nullopt : record->newChannels;
}

void ShellViewModel::onNewChannels(std::optional<qint64> newChannels) {
  if (const std::optional<qint64> count = newChannels_.announce(newChannels)) {
    snacks_->showZvSnack(ZvIcons::playlist,
                         l10n_->playlistUpdatedNewChannels(static_cast<int>(*count)),
                         SnackOptions{.iconColor = kNewChannelsIconColor});
  }
}

}  // namespace zelvo
