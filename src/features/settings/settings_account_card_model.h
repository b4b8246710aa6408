#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <memory>

namespace zelvo {

class Providers;
class Router;
class SettingsViewModel;
class SyncController;

// The settings screen's account card: the active account's name, kind and counts, what keeps its
// password from being read when it is the secrets file, whether its lists are refreshing, and the
// ways to switch accounts and to refresh the lists. Part of the settings view-model, whose account
// and texts it shows; its texts change with the view-model's.
class SettingsAccountCardModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the settings view-model")
  // An account is active.
  Q_PROPERTY(bool active READ active NOTIFY changed)
  Q_PROPERTY(QString accountId READ accountId NOTIFY changed)
  Q_PROPERTY(QString name READ name NOTIFY changed)
  Q_PROPERTY(QString kindLine READ kindLine NOTIFY changed)
  Q_PROPERTY(QString countsLine READ countsLine NOTIFY changed)
  Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
  // What keeps the account's password and the PIN from being read, when it is the secrets file:
  // the file named, and what to do; empty otherwise.
  Q_PROPERTY(QString secretsProblem READ secretsProblem NOTIFY changed)

 public:
  explicit SettingsAccountCardModel(SettingsViewModel& settings);
  ~SettingsAccountCardModel() override;

  // Reads the services the card needs.
  void attach(Providers& providers);
  // Reads again whether the account's lists are refreshing; the view-model tells the change.
  void refresh();

  bool active() const;
  QString accountId() const;
  QString name() const;
  QString kindLine() const;
  QString countsLine() const;
  bool refreshing() const { return refreshing_; }
  QString secretsProblem() const;

  // Opens the accounts screen.
  Q_INVOKABLE void manageAccounts();
  // Starts the account's sync unless its lists are refreshing.
  Q_INVOKABLE void refreshLists();

 Q_SIGNALS:
  void changed();

 private:
  SettingsViewModel& settings_;
  std::shared_ptr<SyncController> sync_;
  std::shared_ptr<Router> router_;
  bool refreshing_ = false;
};

}  // namespace zelvo
