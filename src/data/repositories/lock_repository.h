#pragma once

#include <QHashFunctions>
#include <QSet>
#include <QString>
#include <memory>

#include "data/db/data_enums.h"
#include "data/db/watched_query.h"
#include "data/db/zelvo_database.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// What one lock covers within an account: a category (of live channels, movies or series) or a
// channel, by its id.
struct LockKey {
  LockKind kind;
  QString itemId;

  friend bool operator==(const LockKey&, const LockKey&) = default;
};

inline size_t qHash(const LockKey& key, size_t seed = 0) noexcept {
  return qHashMulti(seed, static_cast<int>(key.kind), key.itemId);
}

// The categories and channels locked in each account, as rows of content_locks. A lock is present
// or absent; it goes with its account.
class LockRepository {
 public:
  explicit LockRepository(std::shared_ptr<ZelvoDatabase> database);

  // The account's locks now and again after every change of content_locks.
  std::unique_ptr<db::WatchedQuery<QSet<LockKey>>> watchLocks(QString accountId);
  // Adds the lock (an existing one stays as it is) or removes it (a missing one is no error).
  QCoro::Task<> setLocked(QString accountId, LockKind kind, QString itemId, bool locked);

 private:
  std::shared_ptr<ZelvoDatabase> database_;
};

}  // namespace zelvo
