#include "features/common/movie_details_source.h"

#include <algorithm>
#include <utility>

#include "core/failure/failure.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"

namespace zelvo {
namespace {

// Waits for a slot, then fetches, unless the request was let go while it waited.
QCoro::Task<std::optional<MovieDetails>> fetchInTurn(std::shared_ptr<ConcurrencyLimit> limit,
                                                     std::shared_ptr<const bool> wanted,
                                                     MovieDetailsSource::Fetch fetch,
                                                     QString accountId, QString movieId) {
  ConcurrencyLimit::Slot slot = co_await limit->slot();
  if (!slot || !*wanted) {
    throw ZelvoFailure::cancelled();
  }
  QCoro::Task<std::optional<MovieDetails>> fetching =
      fetch(std::move(accountId), std::move(movieId));
  std::optional<MovieDetails> details = co_await std::move(fetching);
  co_return details;
}

}  // namespace

MovieDetailsSource::MovieDetailsSource(
    std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId, Fetch fetch,
    Options options)
    : activeAccountId_(std::move(activeAccountId)),
      fetch_(std::move(fetch)),
      options_(options),
      limit_(std::make_shared<ConcurrencyLimit>(options.mostAtOnce)) {
  // Made before any request, so it hears of a switch first: the kept requests go before they
  // would ask again for the new account.
  activeAccountId_->watch(this, [this](const std::optional<QString>&) { kept_.clear(); });
}

std::shared_ptr<MovieDetailsRequest> MovieDetailsSource::details(const QString& movieId) {
  if (auto found = live_.find(movieId); found != live_.end()) {
    if (std::shared_ptr<MovieDetailsRequest> request = found->second.lock();
        request && !request->failed()) {
      keep(movieId, request);
      return request;
    }
  }
  auto wanted = std::make_shared<bool>(true);
  auto ask = [limit = limit_, wanted, fetch = fetch_, movieId](const QString& accountId) {
    return fetchInTurn(limit, wanted, fetch, accountId, movieId);
  };
  std::shared_ptr<MovieDetailsRequest> request(
      new MovieDetailsRequest(activeAccountId_, std::move(ask)),
      [wanted](MovieDetailsRequest* gone) {
        *wanted = false;
        delete gone;
      });
  connect(request.get(), &ObservableBase::changed, this, [this, movieId, raw = request.get()] {
    if (raw->failed()) {
      forget(movieId, raw);
    }
  });
  std::erase_if(live_, [](const auto& entry) { return entry.second.expired(); });
  live_.insert_or_assign(movieId, request);
  keep(movieId, request);
  return request;
}

void MovieDetailsSource::keep(const QString& movieId,
                              const std::shared_ptr<MovieDetailsRequest>& request) {
  std::erase_if(kept_, [&movieId](const auto& entry) { return entry.first == movieId; });
  kept_.emplace_front(movieId, request);
  while (std::cmp_greater(kept_.size(), options_.keptAnswers)) {
    kept_.pop_back();
  }
}

void MovieDetailsSource::forget(const QString& movieId, const MovieDetailsRequest* request) {
  const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const auto& entry) {
    return entry.first == movieId && entry.second.get() == request;
  });
  if (found == kept_.end()) {
    return;
  }
  // Let go on a later turn: the request is telling of its failure right now.
  QMetaObject::invokeMethod(
      this, [dropped = std::move(found->second)] {}, Qt::QueuedConnection);
  kept_.erase(found);
}

const Provider<MovieDetailsSource> movieDetailsSourceProvider{[](Providers& providers) {
  return std::make_shared<MovieDetailsSource>(
      providers.share(activeAccountIdProvider),
      [catalog = providers.share(catalogRepositoryProvider)](QString accountId, QString movieId) {
        return catalog->movieDetails(std::move(accountId), std::move(movieId));
      },
      MovieDetailsSource::Options{});
}};

}  // namespace zelvo
