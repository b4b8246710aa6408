/*
 * Turns account queries into what the movies screen shows. The recent and popular queries feed the
 * four shelves, the hero feeds the featured faces, and a selected category gets a listing of its
 * own through source_. Each input has a method that rebuilds its output from current values, so
 * the order in which they arrive does not matter. Setters may run before onAttached: the category
 * is then only stored, and onAttached starts following it.
 */
#include "features/movies/movies_screen_view_model.h"

#include <utility>

#include "core/async/detached_task.h"
#include "core/time/time_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/feature_providers.h"
#include "features/common/hero/hero_face.h"
#include "features/common/hero/hero_items.h"
#include "features/movies/movie_shelves.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/routing/zelvo_nav.h"
#include "shared/screens/assign_if_changed.h"

namespace zelvo {
namespace {

// Covers a query that is not attached yet or has no value. The empty list is static because a
// reference to it is returned.
const QList<Movie>& listOf(const AccountQuery<QList<Movie>>* query) {
  static const QList<Movie> none;
  return query != nullptr && query->value() ? *query->value() : none;
}

}  // namespace

MoviesScreenViewModel::MoviesScreenViewModel(QObject* parent) : ViewModel(parent) {
  // listing() reads its value from source_, so a state change there is the property's own change.
  connect(&source_, &PosterListing::stateChanged, this, &MoviesScreenViewModel::listingChanged);
}

MoviesScreenViewModel::~MoviesScreenViewModel() = default;

QVariant MoviesScreenViewModel::category() const {
  return category_ ? QVariant(*category_) : QVariant();
}

void MoviesScreenViewModel::setCategory(const QVariant& category) {
  // Undefined and null both select the landing.
  std::optional<QString> next =
      category.isValid() && !category.isNull() ? std::optional(category.toString()) : std::nullopt;
  if (next == category_) {
    return;
  }
  category_ = std::move(next);
  Q_EMIT categoryChanged();
  followCategory();
}

void MoviesScreenViewModel::setGrid(bool grid) {
  assignIfChanged(*this, grid_, grid, &MoviesScreenViewModel::gridChanged);
}

void MoviesScreenViewModel::setWide(bool wide) {
  // The width decides how many films topRated and recent hold, so a real change cuts the shelves
  // again.
  if (assignIfChanged(*this, wide_, wide, &MoviesScreenViewModel::wideChanged)) {
    showShelves();
  }
}

void MoviesScreenViewModel::openMovie(const QString& movieId) {
  if (router_) {
    runDetached(ZelvoNav::openMovie(*router_, movieId), "movie page from movies");
  }
}

void MoviesScreenViewModel::playMovie(const QString& movieId) {
  if (router_) {
    runDetached(ZelvoNav::playMovie(*router_, movieId), "movie play from movies");
  }
}

void MoviesScreenViewModel::openSearch() {
  if (router_) {
    runDetached(ZelvoNav::openSearch(*router_), "search from movies");
  }
}

void MoviesScreenViewModel::onAttached(Providers& providers) {
  providers_ = &providers;
  router_ = providers.share(appRouterProvider);
  recentShelf_ = recentMoviesProvider.get(providers);
  popularShelf_ = popularMoviesProvider.get(providers);
  connect(recentShelf_.get(), &ObservableBase::changed, this, &MoviesScreenViewModel::showShelves);
  connect(popularShelf_.get(), &ObservableBase::changed, this, &MoviesScreenViewModel::showShelves);
  // showFeatured uses the clock without a check once hero_ is set, so the clock is taken first.
  clock_ = providers.share(clockProvider);
  hero_ = heroItemsProvider.get(providers);
  connect(hero_.get(), &ObservableBase::changed, this, &MoviesScreenViewModel::showFeatured);
  followLanguage(providers);
  // The signals connected above tell only of later changes; this call shows what the queries hold
  // already.
  showShelves();
  followCategory();
}

void MoviesScreenViewModel::onLanguageChanged() {
  showFeatured();
}

void MoviesScreenViewModel::showFeatured() {
  // Faces need both the messages and the hero; until both are there, featured stays as it is.
  if (!l10n() || !hero_) {
    return;
  }
  QVariantList faces;
  for (const HeroItem& item : hero_->value().value_or(QList<HeroItem>())) {
    faces.append(QVariant::fromValue(heroFace(*l10n(), item, clock_->now(), false)));
  }
  // An equal list sends no signal, so the pager's bindings are not evaluated again for nothing.
  if (faces != featured_) {
    featured_ = std::move(faces);
    Q_EMIT featuredChanged();
  }
}

void MoviesScreenViewModel::showShelves() {
  const MovieShelves shelves =
      movieShelves(listOf(recentShelf_.get()), listOf(popularShelf_.get()), wide_);
  trending_.setEntries(moviePosters(shelves.trending));
  topRated_.setEntries(moviePosters(shelves.topRated));
  recent_.setEntries(moviePosters(shelves.recent));
  recommended_.setEntries(moviePosters(shelves.recommended));
}

void MoviesScreenViewModel::followCategory() {
  if (providers_ == nullptr) {
    return;
  }
  // Without a category the landing shows, and no category query needs to run.
  if (!category_) {
    source_.stop();
    return;
  }
  // The factory captures its own copy of the id, so a later change of category_ cannot alter the
  // query it makes. The inner function shares ownership of the catalog, which therefore lives as
  // long as that function.
  source_.follow(
      *category_,
      [this, categoryId = *category_] {
        return std::make_unique<AccountQuery<QList<Movie>>>(
            providers_->share(activeAccountIdProvider),
            [catalog = providers_->share(catalogRepositoryProvider),
             categoryId](const QString& accountId) {
              return catalog->watchMovies(accountId, categoryId, MovieSort::playlist);
            });
      },
      &moviePosters);
}

// The cast goes by number: reordering either enum alone would still compile but show the wrong
// state.
MoviesScreenViewModel::Listing MoviesScreenViewModel::listing() const {
  return Listing(source_.state());
}

}  // namespace zelvo
