#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "core/network/connectivity.h"
#include "data/db/rows.h"
#include "support/http_test_server.h"

namespace zelvo::testing {

class ScreenStage;

// A connectivity that always reports the same kinds, and counts the checks made.
class FixedConnectivity final : public Connectivity {
 public:
  explicit FixedConnectivity(ConnectionKinds kinds) : kinds_(std::move(kinds)) {}

  int checks() const { return checks_; }

  QCoro::Task<ConnectionKinds> check() override;

 private:
  ConnectionKinds kinds_;
  int checks_ = 0;
};

// What an account-problem screen stands on, in the stage's container: a support folder, secrets
// in memory, a fixed connectivity, and an Xtream server on 127.0.0.1 whose login answer the
// screen's case sets. Made by the stage, so it lives as long as the screen.
class ProblemWorld : public QObject {
 public:
  // The login answers of the cases.
  static const QByteArray kActiveLogin;
  static const QByteArray kWrongPasswordLogin;
  static QByteArray loginWithStatus(const QByteArray& status);

  // Puts a world in place of the stage's folders, secrets and connectivity; before the screen
  // loads.
  static ProblemWorld& prepare(ScreenStage& stage, bool online = true);

  explicit ProblemWorld(ScreenStage& stage) : stage_(stage) {}

  // The login answer from now on: `body` with status 200, or an empty answer with `status`.
  void answerLogin(const QByteArray& body, int status = 200);
  // Every category and stream list answers empty, so a successful sync brings nothing.
  void answerEmptyCatalog();
  // Adds an Xtream account of this server, makes it the active one and, with `sync`, runs one
  // full sync of it; then waits until the stage's account problem has followed.
  Account addActiveAccount(const QString& name, bool sync = true);
  // Requests for the login so far.
  int logins() const;

  HttpTestServer server;
  FixedConnectivity* connectivity = nullptr;

 private:
  ScreenStage& stage_;
};

// The account-problem views of the visual lane, one per kind.
QVariantMap prepareOfflineProblem(ScreenStage& stage);
QVariantMap prepareServerProblem(ScreenStage& stage);
QVariantMap prepareExpiredProblem(ScreenStage& stage);
QVariantMap prepareDisabledProblem(ScreenStage& stage);
QVariantMap prepareCredentialsProblem(ScreenStage& stage);

}  // namespace zelvo::testing
