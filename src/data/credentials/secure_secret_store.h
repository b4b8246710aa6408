#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

#include "data/credentials/secret_store.h"

namespace zelvo {

// A failure of the platform's secure storage. Its text names the operation, the key and the
// storage's own short message; it never carries a stored value.
class SecureStorageError : public std::runtime_error {
 public:
  explicit SecureStorageError(const QString& message);
};

// The SecretStore over the platform's secure storage: the Secret Service on Linux, the Keychain on
// macOS, the Credential Manager on Windows. It has no fallback of its own: where no secure storage
// is reachable every operation fails with a SecureStorageError (FallbackSecretStore turns to a file
// then).
class SecureSecretStore : public SecretStore {
 public:
  // `service` groups this program's entries in the storage.
  explicit SecureSecretStore(QString service = QStringLiteral("app.zelvo.player"));

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;

 private:
  QString service_;
};

}  // namespace zelvo
