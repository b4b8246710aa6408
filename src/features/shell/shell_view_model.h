#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "features/shell/shell_watches.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/app_destination.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class Router;
class SnackHost;
class SyncController;
struct Account;

// The tab shell's state and actions: the current branch and which branches were visited (each is
// made on its first visit and kept), the selected item of the bottom bar and of the rail, their
// items in the interface language, and whether the account-problem view covers the branch. It
// also listens while the shell is shown: the network's return restarts the active account's
// failed sync, and new channels found by a sync are announced in a snack message.
//
//   ShellViewModel { id: shell }
//   ZvBottomNav { items: shell.phoneItems; selectedIndex: shell.phoneIndex
//                 onSelected: index => shell.selectOnBar(index) }
class ShellViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // The router's branch, an index into the seven destinations.
  Q_PROPERTY(int branchIndex READ branchIndex NOTIFY branchIndexChanged)
  // The bottom bar's selected item (the guide shows as Live TV), and the rail's (6: Settings).
  Q_PROPERTY(int phoneIndex READ phoneIndex NOTIFY branchIndexChanged)
  Q_PROPERTY(int railIndex READ railIndex NOTIFY branchIndexChanged)
  // Per branch, whether it has been shown; a visited branch stays made.
  Q_PROPERTY(QList<bool> visited READ visited NOTIFY visitedChanged)
  // The account-problem view covers the branches (every branch but settings while the active
  // account has a problem).
  Q_PROPERTY(bool problemShown READ problemShown NOTIFY problemShownChanged)
  // zvNavItem values: the bar's six, the rail's six and its trailing Settings item.
  Q_PROPERTY(QVariantList phoneItems READ phoneItems NOTIFY labelsChanged)
  Q_PROPERTY(QVariantList railItems READ railItems NOTIFY labelsChanged)
  Q_PROPERTY(QVariantList railTrailing READ railTrailing NOTIFY labelsChanged)
  // Per branch, its title and its location ("/home", …).
  Q_PROPERTY(QStringList branchTitles READ branchTitles NOTIFY labelsChanged)
  Q_PROPERTY(QStringList branchPaths READ branchPaths CONSTANT)

 public:
  explicit ShellViewModel(QObject* parent = nullptr);

  int branchIndex() const { return branchIndex_; }
  int phoneIndex() const;
  int railIndex() const;
  const QList<bool>& visited() const { return visited_; }
  bool problemShown() const;
  QVariantList phoneItems() const;
  QVariantList railItems() const;
  QVariantList railTrailing() const;
  QStringList branchTitles() const;
  static QStringList branchPaths();

  // The bar's or the rail's item at `index` was chosen: its branch is shown, or reset to its root
  // screen when it is the current one.
  Q_INVOKABLE void selectOnBar(int index);
  Q_INVOKABLE void selectOnRail(int index);

 Q_SIGNALS:
  void branchIndexChanged();
  void visitedChanged();
  void problemShownChanged();
  void labelsChanged();
  // The current branch was chosen again: its page goes back to its root screen.
  void branchReset(int index);

 protected:
  void onAttached(Providers& providers) override;

 private:
  void go(std::optional<AppDestination> destination);
  void followBranch(int index);
  void onOnline(const std::optional<bool>& online);
  void onNewChannels(std::optional<qint64> newChannels);
  // The active account's count of new channels in the sync controller's records.
  std::optional<qint64> selectedNewChannels() const;

  QPointer<Router> router_;
  SyncController* sync_ = nullptr;
  SnackHost* snacks_ = nullptr;
  const Observable<std::optional<Account>>* activeAccount_ = nullptr;
  const Observable<std::optional<QString>>* activeAccountId_ = nullptr;
  std::unique_ptr<AppLocalizations> l10n_;
  int branchIndex_ = 0;
  QList<bool> visited_;
  bool hasProblem_ = false;
  ReconnectWatch reconnect_;
  NewChannelsWatch newChannels_;
};

}  // namespace zelvo
