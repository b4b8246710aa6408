#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "core/async/concurrency_limit.h"
#include "core/async/observable.h"
#include "core/failure/failure.h"
#include "features/common/account_request.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Where every screen gets the details of one title (a movie, a series) of the active account from
// the server: none for an account that has none (a playlist), a failure when the server's answer
// fails. Browsing many titles must neither flood the server nor grow without end, so:
// - at most `mostAtOnce` requests are under way at once, the others wait in the order asked;
// - the answers of the last `keptAnswers` titles asked for are kept, so a second visit shows the
//   first answer at once; beyond that a request lives only while someone holds it;
// - a failed answer is never kept: the next read of that title asks again;
// - a request that nobody holds any more by the time its turn comes is not sent.
// Switching accounts forgets the kept answers; a request still held asks again for the new
// account by itself.
template <typename Details>
class DetailsSource final : public QObject {
 public:
  using Request = AccountRequest<std::optional<Details>>;
  using Fetch =
      std::function<QCoro::Task<std::optional<Details>>(QString accountId, QString titleId)>;

  static constexpr int kMostAtOnce = 4;
  static constexpr qsizetype kKeptAnswers = 64;

  struct Options {
    int mostAtOnce = kMostAtOnce;
    qsizetype keptAnswers = kKeptAnswers;
  };

  DetailsSource(std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId,
                Fetch fetch, Options options)
      : activeAccountId_(std::move(activeAccountId)),
        fetch_(std::move(fetch)),
        options_(options),
        limit_(std::make_shared<ConcurrencyLimit>(options.mostAtOnce)) {
    // Made before any request, so it hears of a switch first: the kept requests go before they
    // would ask again for the new account.
    activeAccountId_->watch(this, [this](const std::optional<QString>&) { kept_.clear(); });
  }

  // The request of a title's details: the same one while it is held or kept and has not failed.
  std::shared_ptr<Request> details(const QString& titleId) {
    if (auto found = live_.find(titleId); found != live_.end()) {
      if (std::shared_ptr<Request> request = found->second.lock(); request && !request->failed()) {
        keep(titleId, request);
        return request;
      }
    }
    auto wanted = std::make_shared<bool>(true);
    auto ask = [limit = limit_, wanted, fetch = fetch_, titleId](const QString& accountId) {
      return fetchInTurn(limit, wanted, fetch, accountId, titleId);
    };
    std::shared_ptr<Request> request(new Request(activeAccountId_, std::move(ask)),
                                     [wanted](Request* gone) {
                                       *wanted = false;
                                       delete gone;
                                     });
    connect(request.get(), &ObservableBase::changed, this, [this, titleId, raw = request.get()] {
      if (raw->failed()) {
        forget(titleId, raw);
      }
    });
    std::erase_if(live_, [](const auto& entry) { return entry.second.expired(); });
    live_.insert_or_assign(titleId, request);
    keep(titleId, request);
    return request;
  }

  // Requests under way now, and the most that ever were at once.
  int running() const { return limit_->running(); }
  int mostRunning() const { return limit_->mostRunning(); }

 private:
  // Waits for a slot, then fetches, unless the request was let go while it waited.
  static QCoro::Task<std::optional<Details>> fetchInTurn(std::shared_ptr<ConcurrencyLimit> limit,
                                                         std::shared_ptr<const bool> wanted,
                                                         Fetch fetch, QString accountId,
                                                         QString titleId) {
    ConcurrencyLimit::Slot slot = co_await limit->slot();
    if (!slot || !*wanted) {
      throw ZelvoFailure::cancelled();
    }
    QCoro::Task<std::optional<Details>> fetching = fetch(std::move(accountId), std::move(titleId));
    std::optional<Details> details = co_await std::move(fetching);
    co_return details;
  }

  void keep(const QString& titleId, const std::shared_ptr<Request>& request) {
    std::erase_if(kept_, [&titleId](const auto& entry) { return entry.first == titleId; });
    kept_.emplace_front(titleId, request);
    while (std::cmp_greater(kept_.size(), options_.keptAnswers)) {
      kept_.pop_back();
    }
  }

  void forget(const QString& titleId, const Request* request) {
    const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const auto& entry) {
      return entry.first == titleId && entry.second.get() == request;
    });
    if (found == kept_.end()) {
      return;
    }
    // Let go on a later turn: the request is telling of its failure right now.
    QMetaObject::invokeMethod(
        this, [dropped = std::move(found->second)] {}, Qt::QueuedConnection);
    kept_.erase(found);
  }

  std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId_;
  Fetch fetch_;
  Options options_;
  std::shared_ptr<ConcurrencyLimit> limit_;
  // Every request that lives, by title id.
  std::map<QString, std::weak_ptr<Request>> live_;
  // The kept requests, the most recently read first.
  std::list<std::pair<QString, std::shared_ptr<Request>>> kept_;
};

// The details `request` holds: none while it runs, when it failed and for accounts without any.
template <typename Details>
const Details* answeredDetails(const AccountRequest<std::optional<Details>>* request) {
  if (request == nullptr || !request->value() || !*request->value()) {
    return nullptr;
  }
  return &**request->value();
}

}  // namespace zelvo
