#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>

#include "core/async/concurrency_limit.h"
#include "core/async/observable.h"
#include "core/providers/providers.h"
#include "data/models/catalog_records.h"
#include "features/common/account_request.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// The details of one movie of the active account: none for an account that has none (a
// playlist), a failure when the server's answer fails.
using MovieDetailsRequest = AccountRequest<std::optional<MovieDetails>>;

// Where every screen gets a movie's details from the server (the hero, the movie cards, the
// movie's page, its related titles, the player). Browsing many films must neither flood the
// server nor grow without end, so:
// - at most `mostAtOnce` requests are under way at once, the others wait in the order asked;
// - the answers of the last `keptAnswers` movies asked for are kept, so a second visit shows the
//   first answer at once; beyond that a request lives only while someone holds it;
// - a failed answer is never kept: the next read of that movie asks again;
// - a request that nobody holds any more by the time its turn comes is not sent.
// Switching accounts forgets the kept answers; a request still held asks again for the new
// account by itself.
class MovieDetailsSource final : public QObject {
 public:
  static constexpr int kMostAtOnce = 4;
  static constexpr qsizetype kKeptAnswers = 64;

  using Fetch =
      std::function<QCoro::Task<std::optional<MovieDetails>>(QString accountId, QString movieId)>;

  struct Options {
    int mostAtOnce = kMostAtOnce;
    qsizetype keptAnswers = kKeptAnswers;
  };

  MovieDetailsSource(std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId,
                     Fetch fetch, Options options);

  // The request of a movie's details: the same one while it is held or kept and has not failed.
  std::shared_ptr<MovieDetailsRequest> details(const QString& movieId);

  // Requests under way now, and the most that ever were at once.
  int running() const { return limit_->running(); }
  int mostRunning() const { return limit_->mostRunning(); }

 private:
  void keep(const QString& movieId, const std::shared_ptr<MovieDetailsRequest>& request);
  void forget(const QString& movieId, const MovieDetailsRequest* request);

  std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId_;
  Fetch fetch_;
  Options options_;
  std::shared_ptr<ConcurrencyLimit> limit_;
  // Every request that lives, by movie id.
  std::map<QString, std::weak_ptr<MovieDetailsRequest>> live_;
  // The kept requests, the most recently read first.
  std::list<std::pair<QString, std::shared_ptr<MovieDetailsRequest>>> kept_;
};

// Kept for the life of the container.
extern const Provider<MovieDetailsSource> movieDetailsSourceProvider;

}  // namespace zelvo
