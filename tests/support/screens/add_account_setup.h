#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "core/async/observable.h"
#include "data/credentials/secret_place.h"
#include "data/credentials/secret_store.h"
#include "support/http_test_server.h"

namespace zelvo {
class AddAccountViewModel;
}

namespace zelvo::testing {

class ScreenStage;

// Where the form's secrets go, and what it is told of that place: unless given, a store in memory
// standing for a secure storage that has answered.
struct AddAccountSecrets {
  std::shared_ptr<SecretStore> store;
  std::shared_ptr<Observable<SecretPlace>> place;
};

// The add-account screen's world: a support folder of its own (database, preferences, imported
// playlists), its secrets, and a local server with an Xtream login, a playlist and a guide.
class AddAccountWorld : public QObject {
 public:
  static const QByteArray kActiveLogin;
  static const QByteArray kRefusedLogin;
  static const QByteArray kPlaylist;

  explicit AddAccountWorld(ScreenStage& stage);

  static AddAccountWorld& prepare(ScreenStage& stage, AddAccountSecrets secrets = {});

  // The server's address without a trailing "/".
  QString origin() const;
  // The login holds its answer until the server goes, so a test stays running.
  void holdLogin();
  void answerLogin(const QByteArray& body);
  // Runs `step` on the screen's view-model as soon as the screen is loaded.
  void onceLoaded(std::function<void(AddAccountViewModel&)> step);
  // A file for the picker outside the support folder: the playlist, then a hole up to `size`
  // bytes (a sparse file: its size costs no disk).
  QString playlistFile(qint64 size) const;

  HttpTestServer server;

 private:
  void tryStep();

  QTemporaryDir picked_;

  ScreenStage& stage_;
  std::function<void(AddAccountViewModel&)> step_;
};

QVariantMap prepareAddAccount(ScreenStage& stage);
QVariantMap prepareAddAccountPlaylist(ScreenStage& stage);
QVariantMap prepareAddAccountTesting(ScreenStage& stage);
QVariantMap prepareAddAccountWrongPassword(ScreenStage& stage);
QVariantMap prepareAddAccountPassed(ScreenStage& stage);
// File mode after picking a file too large to be a playlist.
QVariantMap prepareAddAccountFileTooLarge(ScreenStage& stage);
// The form where no secure storage answers, so that passwords go to the program's file.
QVariantMap prepareAddAccountSecretsInFile(ScreenStage& stage);

}  // namespace zelvo::testing
