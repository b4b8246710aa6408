#pragma once

#include <QtQml/qqmlregistration.h>

#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "data/db/rows.h"
#include "data/repositories/sync_controller.h"
#include "features/account_setup/account_setup_content.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AccountRepository;
class Router;

// The account-setup screen's state and actions: follows its account's entry of the sync
// controller (the initial record while there is none), the active account and the interface
// language, and tells the view what to show. It keeps no state of its own and never leaves by
// itself: only its buttons move on, and leaving does not stop the sync.
class AccountSetupViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // The account whose sync the screen follows.
  Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY accountIdChanged)
  Q_PROPERTY(View view READ view NOTIFY contentChanged)
  // "load", "fail" or "done": a change cross-fades the view.
  Q_PROPERTY(QString fadeKey READ fadeKey NOTIFY contentChanged)
  // Whether the channels are in, so live TV can be watched.
  Q_PROPERTY(bool liveReady READ liveReady NOTIFY contentChanged)
  Q_PROPERTY(QString failureBody READ failureBody NOTIFY contentChanged)
  Q_PROPERTY(QString failureDetail READ failureDetail NOTIFY contentChanged)
  Q_PROPERTY(QString summaryBody READ summaryBody NOTIFY contentChanged)
  // The three section rows, each a map of title, figure, tone (a Tone), titleBright, solidBar and
  // fraction.
  Q_PROPERTY(QVariantList sections READ sections NOTIFY contentChanged)
  // The summary's four tiles, each a map of value and label.
  Q_PROPERTY(QVariantList stats READ stats NOTIFY contentChanged)

 public:
  enum View { Loading, Failed, AllSet };
  Q_ENUM(View)
  // The colour of a section's figure.
  enum Tone { Plain, Ready, Unavailable };
  Q_ENUM(Tone)

  explicit AccountSetupViewModel(QObject* parent = nullptr);
  ~AccountSetupViewModel() override;

  QString accountId() const { return accountId_; }
  void setAccountId(const QString& accountId);
  View view() const;
  QString fadeKey() const { return content_.fadeKey; }
  bool liveReady() const { return content_.liveReady; }
  QString failureBody() const { return content_.failureBody; }
  QString failureDetail() const { return content_.failureDetail; }
  QString summaryBody() const { return content_.summaryBody; }
  QVariantList sections() const;
  QVariantList stats() const;

  // Starts the account's sync again; nothing for an account that no longer exists, nor while a
  // sync of the account runs.
  Q_INVOKABLE void retry();
  // "Watch Live TV now", "Start watching" and "Edit details": each replaces the whole stack.
  Q_INVOKABLE void watchLiveTv();
  Q_INVOKABLE void startWatching();
  Q_INVOKABLE void editDetails();

 Q_SIGNALS:
  void accountIdChanged();
  void contentChanged();

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  void refresh();

  std::shared_ptr<AccountRepository> accounts_;
  std::shared_ptr<SyncController> sync_;
  std::shared_ptr<const Observable<std::optional<Account>>> activeAccount_;
  std::shared_ptr<Router> router_;
  QString accountId_;
  AccountSetupContent content_;
};

}  // namespace zelvo
