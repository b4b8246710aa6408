#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <unordered_map>

#include "data/credentials/account_credentials.h"
#include "data/credentials/secret_store.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Keeps each account's credentials in the secret store, as the JSON record of
// AccountCredentials::encode under "account." + id + ".credentials", with an in-memory cache in
// front. The store must outlive the tasks that its operations return.
class CredentialStore {
 public:
  explicit CredentialStore(std::shared_ptr<SecretStore> secrets);

  // The cached credentials, else those decoded from the secret store (and cached). None when
  // nothing is stored or the record is unusable (not JSON, an unknown type, a server address
  // that does not parse); neither is cached. A record of the wrong shape throws
  // CredentialTypeError; failures of the secret store propagate.
  QCoro::Task<std::optional<AccountCredentials>> load(QString accountId);
  // The imported playlist file that the account's record names, also when the record is too
  // damaged for load() (filePathOfRecord); none without a record. Failures of the secret store
  // propagate.
  QCoro::Task<std::optional<QString>> storedFilePath(QString accountId);
  // Stores the credentials and, once the secret store has written them, caches them.
  QCoro::Task<> save(QString accountId, AccountCredentials credentials);
  // Drops the cache entry, then removes the stored record.
  QCoro::Task<> remove(QString accountId);

 private:
  std::shared_ptr<SecretStore> secrets_;
  std::unordered_map<QString, AccountCredentials> cache_;
};

}  // namespace zelvo
