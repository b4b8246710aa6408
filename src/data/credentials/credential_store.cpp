#include "data/credentials/credential_store.h"

#include <utility>

#include "core/failure/transport_error.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

QString keyOf(const QString& accountId) {
  return u"account."_s + accountId + u".credentials"_s;
}

// The credentials of a stored record; none for a record that is unusable rather than malformed.
std::optional<AccountCredentials> decodeStored(const QString& text) {
  try {
    return AccountCredentials::decode(text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

}  // namespace

CredentialStore::CredentialStore(std::shared_ptr<SecretStore> secrets)
    : secrets_(std::move(secrets)) {}

QCoro::Task<std::optional<AccountCredentials>> CredentialStore::load(QString accountId) {
  if (const auto cached = cache_.find(accountId); cached != cache_.end()) {
    // A copy: QCoro moves from an lvalue that is co_returned into a task of another type, which
    // would empty the cache entry.
    std::optional<AccountCredentials> copy = cached->second;
    co_return copy;
  }
  QCoro::Task<std::optional<QString>> reading = secrets_->read(keyOf(accountId));
  const std::optional<QString> text = co_await std::move(reading);
  if (!text) {
    co_return std::nullopt;
  }
  std::optional<AccountCredentials> credentials = decodeStored(*text);
  if (credentials) {
    cache_.insert_or_assign(accountId, *credentials);
  }
  co_return credentials;
}

QCoro::Task<std::optional<QString>> CredentialStore::storedFilePath(QString accountId) {
  if (const auto cached = cache_.find(accountId); cached != cache_.end()) {
    const auto* playlist = cached->second.as<PlaylistCredentials>();
    std::optional<QString> path = playlist != nullptr ? playlist->filePath() : std::nullopt;
    co_return path;
  }
  QCoro::Task<std::optional<QString>> reading = secrets_->read(keyOf(accountId));
  const std::optional<QString> text = co_await std::move(reading);
  std::optional<QString> path = text ? filePathOfRecord(*text) : std::nullopt;
  co_return path;
}

QCoro::Task<> CredentialStore::save(QString accountId, AccountCredentials credentials) {
  QCoro::Task<> writing = secrets_->write(keyOf(accountId), credentials.encode());
  co_await std::move(writing);
  cache_.insert_or_assign(std::move(accountId), std::move(credentials));
}

QCoro::Task<> CredentialStore::remove(QString accountId) {
  cache_.erase(accountId);
  QCoro::Task<> removing = secrets_->remove(keyOf(accountId));
  co_await std::move(removing);
}

}  // namespace zelvo
