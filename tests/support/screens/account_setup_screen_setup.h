#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include "data/db/rows.h"
#include "features/account_setup/setup_server.h"

namespace zelvo::testing {

class ScreenStage;

// The account-setup screen's world on a stage: its own folders and in-memory secrets, and an
// Xtream server on 127.0.0.1 that the account's sync runs against. When it goes, it lets held
// answers go and waits for the syncs it started to end, before their controller goes.
class SetupScene : public QObject {
 public:
  explicit SetupScene(ScreenStage& stage);
  ~SetupScene() override;

  static SetupScene& prepare(ScreenStage& stage);

  // Adds an Xtream account of the server and makes it active.
  Account addAccount(const QString& name = QStringLiteral("Home Cinema"));
  // Starts the account's sync without waiting for it.
  void startSync(const Account& account);
  // Runs the account's sync to its end.
  void sync(const Account& account);

  SetupServer world;

 private:
  ScreenStage& stage_;
};

// The screen's initial properties for the account.
QVariantMap setupScreenProperties(const Account& account);

QVariantMap prepareAccountSetupLoading(ScreenStage& stage);
QVariantMap prepareAccountSetupFailed(ScreenStage& stage);
QVariantMap prepareAccountSetupDone(ScreenStage& stage);

}  // namespace zelvo::testing
