#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <memory>
#include <optional>

#include "data/db/rows.h"
#include "data/db/watched_query.h"
#include "features/profiles/profile_tile_model.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AccountRepository;
class AppSettingsController;
class CatalogRepository;
class LockRepository;
class ParentalService;
class Clock;
class OverlayStack;
class Router;
class Session;
class SnackHost;
class SyncController;

// The account chooser at "/accounts": one tile per stored account in list order, the highlighted
// account (the default, else the first) behind "Continue with …", the edit mode, each account's
// menu (edit, set as default, delete) and the open-default-on-launch switch. The view gives the
// components of the menu sheet and of the delete dialog; the view-model shows them over the
// container's overlay stack and acts on their results. Stored changes it started still happen
// when the screen goes; what it would show then is skipped.
class ProfilesViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(zelvo::ProfileTileModel* tiles READ tiles CONSTANT)
  Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)
  Q_PROPERTY(bool openDefaultOnLaunch READ openDefaultOnLaunch NOTIFY openDefaultOnLaunchChanged)
  // Whether there is an account to continue with, and the button's label.
  Q_PROPERTY(bool canContinue READ canContinue NOTIFY highlightedChanged)
  Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY highlightedChanged)
  // The sheet content of an account's menu: given `choices` (the values it may close with, in
  // order), it closes with one of them.
  Q_PROPERTY(QQmlComponent* menuSheet MEMBER menuSheet_ NOTIFY componentsChanged)
  // The delete confirmation: given `title`, it closes with true to delete.
  Q_PROPERTY(QQmlComponent* deleteDialog MEMBER deleteDialog_ NOTIFY componentsChanged)

 public:
  explicit ProfilesViewModel(QObject* parent = nullptr);
  ~ProfilesViewModel() override;

  ProfileTileModel* tiles() { return &tiles_; }
  bool editing() const { return editing_; }
  void setEditing(bool editing);
  bool openDefaultOnLaunch() const { return openDefaultOnLaunch_; }
  bool canContinue() const { return highlighted_.has_value(); }
  QString continueLabel() const;

  // The grid's geometry for the view.
  Q_INVOKABLE int columnsFor(qreal windowWidth) const;
  Q_INVOKABLE qreal cellWidthFor(qreal availableWidth, qreal windowWidth) const;
  // From the left edge, whatever the layout's direction.
  Q_INVOKABLE qreal cellXFor(int index, int count, qreal availableWidth, qreal windowWidth) const;

  Q_INVOKABLE void toggleEditing() { setEditing(!editing_); }
  Q_INVOKABLE void setOpenDefaultOnLaunch(bool open);
  // A tile's tap opens its account, or its menu while editing; a long press always opens the
  // menu.
  Q_INVOKABLE void tapTile(const QString& accountId);
  Q_INVOKABLE void longPressTile(const QString& accountId);
  Q_INVOKABLE void continueWithHighlighted();
  Q_INVOKABLE void addAccount();

  // Makes the account the active one, refreshes its catalogue when stale without waiting, and goes
  // to the start screen while the screen is still shown.
  QCoro::Task<> open(Account account);
  // The account's menu sheet and what its choice does.
  QCoro::Task<> showMenu(Account account);
  // Asks before deleting, deletes, and says so while the screen is still shown.
  QCoro::Task<> confirmDelete(Account account);
  // Deletes the account and, when it was the active one, leaves no account active.
  QCoro::Task<> deleteAccount(Account account);

 Q_SIGNALS:
  void editingChanged();
  void openDefaultOnLaunchChanged();
  void highlightedChanged();
  void componentsChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  void onLanguageChanged() override;
  void refresh();
  std::optional<Account> accountOf(const QString& accountId) const;
  // Adding, editing, switching to and deleting an account pass the gate of the parental settings
  // first: with a PIN set and no unlock running, the PIN is asked at "/pin".
  QCoro::Task<bool> passEditGate();
  QCoro::Task<> add();
  QCoro::Task<> edit(Account account);

  std::shared_ptr<db::WatchedQuery<QList<Account>>> accounts_;
  std::shared_ptr<AppSettingsController> settings_;
  std::shared_ptr<Session> session_;
  std::shared_ptr<ParentalService> parental_;
  std::shared_ptr<LockRepository> locks_;
  std::shared_ptr<CatalogRepository> catalog_;
  std::shared_ptr<AccountRepository> repository_;
  std::shared_ptr<SyncController> sync_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<OverlayStack> overlays_;
  std::shared_ptr<SnackHost> snacks_;
  std::shared_ptr<Clock> clock_;
  ProfileTileModel tiles_;
  QList<Account> list_;
  std::optional<Account> highlighted_;
  QQmlComponent* menuSheet_ = nullptr;
  QQmlComponent* deleteDialog_ = nullptr;
  bool editing_ = false;
  bool openDefaultOnLaunch_ = false;
};

}  // namespace zelvo
