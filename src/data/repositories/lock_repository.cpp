#include "data/repositories/lock_repository.h"

#include <utility>

#include "core/failure/failure_boundary.h"
#include "data/db/tables.h"

namespace zelvo {

LockRepository::LockRepository(std::shared_ptr<ZelvoDatabase> database)
    : database_(std::move(database)) {}

std::unique_ptr<db::WatchedQuery<QSet<LockKey>>> LockRepository::watchLocks(QString accountId) {
  return database_->watch(
      {db::TableId::content_locks}, [accountId = std::move(accountId)](db::Reader& reader) {
        QSet<LockKey> locks;
        const QList<ContentLock> rows =
            reader.select<db::ContentLocksTable>("WHERE account_id = ?", {accountId});
        for (const ContentLock& row : rows) {
          locks.insert({.kind = row.kind, .itemId = row.itemId});
        }
        return locks;
      });
}

QCoro::Task<> LockRepository::setLocked(QString accountId, LockKind kind, QString itemId,
                                        bool locked) {
  auto writing =
      withZelvoFailures(database_->write([accountId = std::move(accountId), kind,
                                          itemId = std::move(itemId), locked](db::Writer& writer) {
        if (locked) {
          writer.insert<db::ContentLocksTable>(
              {.accountId = accountId, .kind = kind, .itemId = itemId}, db::InsertMode::orIgnore);
        } else {
          writer.remove<db::ContentLocksTable>(
              db::Condition{"account_id = ? AND kind = ? AND item_id = ?",
                            {accountId, nameOf(kind).toString(), itemId}});
        }
      }));
  co_await std::move(writing);
}

}  // namespace zelvo
