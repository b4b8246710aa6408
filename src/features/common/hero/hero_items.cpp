/*
 * Turns two movie lists into the hero's films in two stages: choosing the films, then waiting for
 * the details of each. A change of either list runs pick(), which starts one request per film;
 * each request's change runs settle(), which publishes through show() once no request is pending.
 * picks_ and requests_ run parallel by index, so they are replaced together.
 */
#include "features/common/hero/hero_items.h"

#include <QSet>
#include <algorithm>
#include <utility>

#include "core/time/clock.h"
#include "core/time/time_providers.h"
#include "features/common/browse/media_tiles.h"
#include "features/common/feature_providers.h"

namespace zelvo {

QList<Movie> heroPicks(const QList<Movie>& recent, const QList<Movie>& popular,
                       const QDateTime& now) {
  QList<Movie> fresh;
  std::copy_if(recent.begin(), recent.end(), std::back_inserter(fresh),
               [&now](const Movie& movie) { return isNew(movie.addedAt, now); });
  // Ratings 6, none and 8 in added order come out as 8, 6, none.
  std::stable_sort(fresh.begin(), fresh.end(), [](const Movie& a, const Movie& b) {
    return a.rating.value_or(0) > b.rating.value_or(0);
  });
  QList<Movie> picks;
  QSet<QString> taken;
  // Fresh A, B and popular B, C give A, B, C: the second B is already taken.
  for (const QList<Movie>* candidates : {&std::as_const(fresh), &popular}) {
    for (const Movie& movie : *candidates) {
      if (picks.size() == kHeroItemCount) {
        return picks;
      }
      if (!taken.contains(movie.id)) {
        taken.insert(movie.id);
        picks.append(movie);
      }
    }
  }
  return picks;
}

QList<HeroItem> compactHeroItems(const QList<ContinueItem>& continueItems,
                                 const QList<HeroItem>& items) {
  // Only the first continue item counts: an episode there leaves the list unchanged even if a
  // movie follows.
  if (continueItems.isEmpty() || !continueItems.first().movie) {
    return items;
  }
  QList<HeroItem> led{HeroItem{.movie = *continueItems.first().movie,
                               .details = std::nullopt,
                               .resume = continueItems.first()}};
  led.append(items);
  return led;
}

HeroItems::HeroItems(Sources sources) : sources_(std::move(sources)) {
  for (const auto& list : {sources_.recent, sources_.popular}) {
    connect(list.get(), &ObservableBase::changed, this, [this] { pick(); });
  }
  pick();
}

void HeroItems::pick() {
  const auto& recent = *sources_.recent;
  const auto& popular = *sources_.popular;
  if (recent.error() || popular.error()) {
    picks_.clear();
    requests_.clear();
    listening_.reset();
    show(std::nullopt, true);
    return;
  }
  if (!recent.value() || !popular.value()) {
    picks_.clear();
    requests_.clear();
    listening_.reset();
    show(std::nullopt, false);
    return;
  }
  QList<Movie> picks = heroPicks(*recent.value(), *popular.value(), sources_.clock->now());
  // listening_ is null before the first pass and after a reset, so two empty lists still get
  // through to publish an empty hero.
  if (picks == picks_ && listening_) {
    return;
  }
  picks_ = std::move(picks);
  requests_.clear();
  // Destroying the former context drops its connections, so a late answer for an earlier pick
  // cannot reach settle().
  listening_ = std::make_unique<QObject>();
  for (const Movie& movie : picks_) {
    std::shared_ptr<MovieDetailsRequest> request = sources_.details->details(movie.id);
    connect(request.get(), &ObservableBase::changed, listening_.get(), [this] { settle(); });
    requests_.push_back(std::move(request));
  }
  // Requests answered already may signal nothing more, and without picks there are none, so one
  // pass runs here.
  settle();
}

void HeroItems::settle() {
  QList<HeroItem> items;
  items.reserve(picks_.size());
  for (qsizetype i = 0; i < picks_.size(); ++i) {
    const MovieDetailsRequest& request = *requests_[std::size_t(i)];
    if (!request.value() && !request.failed()) {
      return;  // still asking
    }
    // A failed request yields a film without details rather than holding back the others.
    items.append(HeroItem{.movie = picks_[i],
                          .details = request.value().value_or(std::nullopt),
                          .resume = std::nullopt});
  }
  show(std::move(items), false);
}

void HeroItems::show(std::optional<QList<HeroItem>> value, bool failed) {
  if (value == value_ && failed == failed_) {
    return;
  }
  value_ = std::move(value);
  failed_ = failed;
  Q_EMIT changed();
}

const DisposableProvider<HeroItems> heroItemsProvider{[](Providers& providers) {
  return std::make_shared<HeroItems>(HeroItems::Sources{
      .recent = recentMoviesProvider.get(providers),
      .popular = popularMoviesProvider.get(providers),
      .details = providers.share(movieDetailsSourceProvider),
      .clock = providers.share(clockProvider),
  });
}};

}  // namespace zelvo
