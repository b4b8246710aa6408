#pragma once

#include <QString>
#include <QVariantMap>
#include <utility>

#include "core/network/connectivity.h"
#include "data/db/rows.h"

namespace zelvo::testing {

class ScreenStage;

// Connectivity that the caller switches: each check answers the report of the moment, and
// change() reports a new one.
class ShellConnectivity final : public Connectivity {
 public:
  explicit ShellConnectivity(ConnectionKinds report) : report_(std::move(report)) {}

  QCoro::Task<ConnectionKinds> check() override { co_return report_; }
  void change(ConnectionKinds report) {
    report_ = std::move(report);
    Q_EMIT changed(report_);
  }

 private:
  ConnectionKinds report_;
};

// Puts the shell's services in place on a stage, before anything reads them: a private data
// folder for the database, secrets in memory and connectivity under the caller's control,
// reporting `report` at first. The connectivity lives as long as the stage.
ShellConnectivity& installShellServices(ScreenStage& stage,
                                        ConnectionKinds report = {ConnectionKind::Wifi});

// What an account holds: nothing, as before its first sync, or 120 channels, 40 movies and 12
// series.
enum class AccountContent { none, some };

// Adds an Xtream account at `serverUrl` holding `content` and makes it the active one; waits until
// the active account reads it.
Account addActiveAccount(ScreenStage& stage, const QString& serverUrl, AccountContent content);

// The tab shell of the visual lane: an active account with content, online, at "/home".
QVariantMap prepareShellScreen(ScreenStage& stage);
// The same while the computer is offline: the strip tops the shell.
QVariantMap prepareOfflineShellScreen(ScreenStage& stage);

}  // namespace zelvo::testing
