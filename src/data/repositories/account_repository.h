#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/time/clock.h"
#include "data/credentials/account_credentials.h"
#include "data/credentials/credential_store.h"
#include "data/db/rows.h"
#include "data/db/watched_query.h"
#include "data/db/zelvo_database.h"
#include "data/sources/playlist/playlist_files.h"
#include "data/sources/xtream/xtream_account_info.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// The one service that creates, changes and removes accounts. It keeps the accounts table and each
// account's credentials in step: a row exists only after its credentials were saved, and removing
// an account removes its rows in every table, its credentials and its imported playlist file.
// Failures reach the caller as ZelvoFailure.
class AccountRepository {
 public:
  AccountRepository(std::shared_ptr<ZelvoDatabase> database,
                    std::shared_ptr<CredentialStore> credentials,
                    std::shared_ptr<const PlaylistFiles> playlistFiles,
                    std::shared_ptr<const Clock> clock);

  // Saves the credentials, then adds the row: the first account is the default, and each new one
  // sorts after those that exist. When the row cannot be added, the credentials go again.
  QCoro::Task<Account> create(AccountCredentials credentials, AccountKind kind, QString name,
                              std::optional<XtreamAccountInfo> info = std::nullopt);
  // Removes the row (with it, the account's rows of every other table), hands the default flag to
  // the next account by sort order, then removes the credentials and the imported playlist file
  // that their record names, even a record too damaged to decode. When the record cannot be read,
  // nothing is removed.
  QCoro::Task<> remove(QString id);

  QCoro::Task<std::optional<Account>> byId(QString id);
  // By sort order.
  QCoro::Task<QList<Account>> all();
  // The row, again after every change of the accounts table; none once it is gone.
  std::unique_ptr<db::WatchedQuery<std::optional<Account>>> watch(QString id);
  // Every row by sort order, then creation time.
  std::unique_ptr<db::WatchedQuery<QList<Account>>> watchAll();
  // The most recently used account; accounts never used come last.
  QCoro::Task<std::optional<Account>> lastUsed();
  QCoro::Task<std::optional<Account>> defaultAccount();
  QCoro::Task<std::optional<AccountCredentials>> credentials(QString id);

  // Marks the account as used now.
  QCoro::Task<> touch(QString id);
  QCoro::Task<> setDefault(QString id);
  // Stores the name trimmed at both ends.
  QCoro::Task<> rename(QString id, QString name);
  QCoro::Task<> updateStatus(QString id, XtreamAccountInfo info);
  // The kind of source the account's credentials now are, and the status that goes with it: the
  // login's for an Xtream source, else unknown without expiry or connection count. An edit may
  // move an account to another kind of source, whose status is never the old one's.
  QCoro::Task<> updateSource(QString id, AccountKind kind, std::optional<XtreamAccountInfo> info);
  // Saves the credentials, then the display host that goes with them.
  QCoro::Task<> updateCredentials(QString id, AccountCredentials credentials);
  QCoro::Task<> setGuideShift(QString id, qint64 minutes);

  // The stored status of a login's status text.
  static AccountStatus statusOf(const XtreamAccountInfo& info);

 private:
  QCoro::Task<> update(QString id, AccountsCompanion changes);

  std::shared_ptr<ZelvoDatabase> database_;
  std::shared_ptr<CredentialStore> credentials_;
  std::shared_ptr<const PlaylistFiles> playlistFiles_;
  std::shared_ptr<const Clock> clock_;
};

}  // namespace zelvo
