/*
 * Decides whether a settings, series, movie or channel target is locked. decideLock wraps
 * decideTarget and turns its exceptions into a locked answer; decideTarget goes from the PIN to
 * the account's locks and then to the target's own record, stopping as soon as the answer is
 * known.
 */
#include "features/common/parental/lock_decision.h"

#include <QSet>
#include <exception>
#include <memory>
#include <utility>

#include "data/db/first_result.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/lock_repository.h"
#include "data/repositories/parental_service.h"
#include "features/common/live/channel_locks.h"
#include "features/common/log_categories.h"

namespace zelvo {
namespace {

LockDecision lockedWhen(bool locked) {
  return {.locked = locked, .channel = std::nullopt};
}

// The three services are held by reference across every suspension, so the caller must keep them
// alive until the task ends; the account id and target are taken by value and live in the
// coroutine's frame.
QCoro::Task<LockDecision> decideTarget(ParentalService& parental, LockRepository& lockRepository,
                                       CatalogRepository& catalog, QString accountId,
                                       GateTarget target) {
  auto asking = parental.hasPin();
  // Without a PIN, or while unlocked, everything is open and no lock is read. The unlocked state
  // is checked after the wait, so an unlock during it counts.
  if (!co_await std::move(asking) || parental.isUnlocked()) {
    co_return LockDecision::open();
  }
  auto reading = firstResultOf(lockRepository.watchLocks(accountId));
  const QSet<LockKey> locks = co_await std::move(reading);
  switch (target.kind) {
    case GateTarget::Kind::settings:
      co_return lockedWhen(true);
    case GateTarget::Kind::series: {
      auto lookup = firstResultOf(catalog.watchShow(accountId, target.id));
      const std::optional<Show> show = co_await std::move(lookup);
      // A series that is not found or has no category gives false, hence open; one in category "7"
      // is locked exactly when the set holds the seriesCategory key for "7".
      co_return lockedWhen(show && show->categoryId &&
                           locks.contains({LockKind::seriesCategory, *show->categoryId}));
    }
    case GateTarget::Kind::movie: {
      auto lookup = catalog.movie(accountId, target.id);
      const std::optional<Movie> movie = co_await std::move(lookup);
      co_return lockedWhen(movie && movie->categoryId &&
                           locks.contains({LockKind::movieCategory, *movie->categoryId}));
    }
    case GateTarget::Kind::channel: {
      auto lookup = catalog.channel(accountId, target.id);
      std::optional<Channel> channel = co_await std::move(lookup);
      if (!channel || !isChannelLocked(*channel, locks)) {
        co_return LockDecision::open();
      }
      // Only this branch hands back the channel it read along with the decision.
      co_return LockDecision{.locked = true, .channel = std::move(channel)};
    }
  }
  // Reached only by a kind outside the cases above, which counts as locked.
  co_return lockedWhen(true);
}

}  // namespace

QCoro::Task<LockDecision> decideLock(ParentalService& parental, LockRepository& locks,
                                     CatalogRepository& catalog, QString accountId,
                                     GateTarget target) {
  try {
    auto deciding = decideTarget(parental, locks, catalog, std::move(accountId), std::move(target));
    co_return co_await std::move(deciding);
  } catch (const std::exception&) {
    // The secure store, a query or a stored record failed.
    logStepFailed("deciding whether the item is locked", std::current_exception());
    // A failure locks the item, so an unreadable PIN or lock never opens it.
    co_return lockedWhen(true);
  }
}

}  // namespace zelvo
