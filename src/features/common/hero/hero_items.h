#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "core/async/observable.h"
#include "core/providers/provider_family.h"
#include "core/providers/providers.h"
#include "data/db/rows.h"
#include "data/models/catalog_records.h"
#include "data/repositories/library_repository.h"
#include "features/common/account_query.h"
#include "features/common/movie_details_source.h"

namespace zelvo {

class Clock;

// One film of the hero: the movie, its details (none for an account without details, or when
// they failed) and, only on the compact home, the progress that turns Play into Resume.
struct HeroItem {
  Movie movie;
  std::optional<MovieDetails> details;
  std::optional<ContinueItem> resume;

  friend bool operator==(const HeroItem&, const HeroItem&) = default;
};

// How many films the hero shows at most.
inline constexpr qsizetype kHeroItemCount = 5;

// The films of the hero, in order: the recently added movies that are new at `now`, best rated
// first (no rating counting as 0, ties in their recently-added order), then the popular movies in
// their order; each movie once, at its first place, and at most kHeroItemCount of them.
QList<Movie> heroPicks(const QList<Movie>& recent, const QList<Movie>& popular,
                       const QDateTime& now);

// The hero of the compact home: the film of the first continue item, when it is a movie, leads
// with its progress (and without details); then `items`.
QList<HeroItem> compactHeroItems(const QList<ContinueItem>& continueItems,
                                 const QList<HeroItem>& items);

// The active account's hero films with their details. The value is none until both movie lists
// have their first result and every picked film's details have answered or failed; a failed list
// leaves it none until the list recovers. While the details of new picks are asked, the former
// films stay. The films are picked again at each new value of either list.
class HeroItems final : public ObservableBase {
 public:
  struct Sources {
    std::shared_ptr<AccountQuery<QList<Movie>>> recent;
    std::shared_ptr<AccountQuery<QList<Movie>>> popular;
    std::shared_ptr<MovieDetailsSource> details;
    std::shared_ptr<const Clock> clock;
  };

  explicit HeroItems(Sources sources);

  const std::optional<QList<HeroItem>>& value() const { return value_; }
  // Neither an answer nor a failure yet.
  bool loading() const { return !value_ && !failed_; }

 private:
  void pick();
  void settle();
  void show(std::optional<QList<HeroItem>> value, bool failed);

  Sources sources_;
  QList<Movie> picks_;
  std::vector<std::shared_ptr<MovieDetailsRequest>> requests_;
  // The context of the current picks' request connections.
  std::unique_ptr<QObject> listening_;
  std::optional<QList<HeroItem>> value_;
  bool failed_ = false;
};

// Auto-disposed: lives while a screen (home, the movies landing) holds it.
extern const DisposableProvider<HeroItems> heroItemsProvider;

}  // namespace zelvo
