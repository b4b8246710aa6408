/*
 * Drives a film's page: it follows the film, its progress, its details and the favourites, and
 * condenses them into one face that is published only when it differs. The film's category leads
 * to a further query for related films, while popular films supply the recommendations. Attachment
 * must come before following, since the shared services are taken there; until then an id is
 * merely stored. User actions check the services and the face they need and otherwise do nothing.
 */
#include "features/movies/movie_details_view_model.h"

#include <algorithm>
#include <utility>

#include "core/async/detached_task.h"
#include "core/time/time_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/browse/favorite_toggle.h"
#include "features/common/details/movie_facts.h"
#include "features/common/feature_providers.h"
#include "features/movies/movie_shelves.h"
#include "shared/l10n/app_localizations.h"
#include "shared/platform/address_opener.h"
#include "shared/platform/text_sharer.h"
#include "shared/routing/router.h"
#include "shared/routing/zelvo_nav.h"
#include "shared/screens/assign_if_changed.h"
#include "shared/widgets/overlays/overlay_stack.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// How many related films the page asks for, and how many recommended ones its rail shows.
constexpr qint64 kRelatedLimit = 16;
constexpr qsizetype kRecommendedRail = 6;

// Null covers both a query not yet created and one without a value. The pointer refers into the
// query, so it is used at once and not kept.
template <typename T>
const T* valueOf(const AccountQuery<T>* query) {
  return query != nullptr && query->value() ? &*query->value() : nullptr;
}

}  // namespace

MovieDetailsViewModel::MovieDetailsViewModel(QObject* parent) : ViewModel(parent) {}

MovieDetailsViewModel::~MovieDetailsViewModel() = default;

void MovieDetailsViewModel::setMovieId(const QString& movieId) {
  if (assignIfChanged(*this, movieId_, movieId, &MovieDetailsViewModel::movieIdChanged)) {
    follow();
  }
}

void MovieDetailsViewModel::setGridColumns(int columns) {
  // At least one column is kept, so the grid's share of the recommendations, two rows, never
  // shrinks to zero or below.
  if (assignIfChanged(*this, gridColumns_, std::max(1, columns),
                      &MovieDetailsViewModel::gridColumnsChanged)) {
    showLists();
  }
}

void MovieDetailsViewModel::play() {
  if (router_ && face_.hasMovie) {
    runDetached(ZelvoNav::playMovie(*router_, movieId_), "movie play from its page");
  }
}

void MovieDetailsViewModel::toggleFavorite() {
  if (providers_ != nullptr && face_.hasMovie) {
    runDetached(toggleFavoriteWithFeedback(this, *providers_, ContentKind::movie, movieId_),
                "movie favourite toggle");
  }
}

void MovieDetailsViewModel::toggleWatched() {
  if (library_ && face_.hasMovie) {
    // The new state is the opposite of what the face shows, not of a fresh read from the library.
    runDetached(library_->markWatched(accountId(), movieId_, !face_.completed),
                "movie watched toggle");
  }
}

void MovieDetailsViewModel::share() {
  if (sharer_ && l10n() && face_.hasMovie) {
    sharer_->share(l10n()->shareWatching(face_.name));
  }
}

void MovieDetailsViewModel::openTrailer() {
  // The trailer is parsed again from the details because the face carries only whether there is
  // one.
  const MovieDetails* details = answeredDetails(details_.get());
  if (opener_ && details != nullptr) {
    if (std::optional<QUrl> address = trailerAddress(details->trailer.toString())) {
      opener_->open(*address);
    }
  }
}

void MovieDetailsViewModel::openMore() {
  runDetached(chooseMore(), "movie more sheet");
}

QCoro::Task<> MovieDetailsViewModel::chooseMore() {
  if (moreSheet_ == nullptr || !overlays_ || !face_.hasMovie) {
    co_return;
  }
  // The page can be destroyed while the sheet is open, so members are reached after the await only
  // through this guarded pointer.
  const QPointer<MovieDetailsViewModel> self(this);
  auto sheet = showZvSheet(
      *overlays_, moreSheet_,
      QVariantMap{{u"favorite"_s, face_.favorite}, {u"completed"_s, face_.completed}}, face_.name);
  const QString chosen = (co_await sheet).toString();
  // A dismissed sheet, or a page that went meanwhile, changes nothing.
  if (!self) {
    co_return;
  }
  if (chosen == u"fav"_s) {
    self->toggleFavorite();
  } else if (chosen == u"watched"_s) {
    self->toggleWatched();
  } else if (chosen == u"share"_s) {
    self->share();
  }
}

void MovieDetailsViewModel::openMovie(const QString& movieId) {
  if (router_) {
    runDetached(ZelvoNav::openMovie(*router_, movieId), "movie page from a movie page");
  }
}

void MovieDetailsViewModel::back() {
  if (router_) {
    router_->pop();
  }
}

void MovieDetailsViewModel::onAttached(Providers& providers) {
  providers_ = &providers;
  router_ = providers.share(appRouterProvider);
  activeAccount_ = providers.share(activeAccountIdProvider);
  clock_ = providers.share(clockProvider);
  library_ = providers.share(libraryRepositoryProvider);
  overlays_ = providers.share(overlayStackProvider);
  detailsSource_ = providers.share(movieDetailsSourceProvider);
  opener_ = providers.share(addressOpenerProvider);
  sharer_ = providers.share(textSharerProvider);
  popular_ = popularMoviesProvider.get(providers);
  favorites_ = favoriteIdsProvider.get(providers, ContentKind::movie);
  connect(popular_.get(), &ObservableBase::changed, this, &MovieDetailsViewModel::showLists);
  connect(favorites_.get(), &ObservableBase::changed, this, &MovieDetailsViewModel::update);
  followLanguage(providers);
  // Comes last because it uses the services, account and favourites taken above. It also picks up
  // an id that was set before attachment.
  follow();
}

void MovieDetailsViewModel::onLanguageChanged() {
  update();
}

void MovieDetailsViewModel::follow() {
  if (providers_ == nullptr || movieId_.isEmpty()) {
    return;
  }
  auto catalog = providers_->share(catalogRepositoryProvider);
  // The id is captured by value, so the query keeps asking for this film when the active account
  // changes. Replacing the old query destroys it along with its connections.
  movie_ = std::make_unique<AccountQuery<std::optional<Movie>>>(
      activeAccount_, [catalog, id = movieId_](const QString& accountId) {
        return catalog->watchMovie(accountId, id);
      });
  progress_ = std::make_unique<AccountQuery<std::optional<WatchProgress>>>(
      activeAccount_, [library = library_, id = movieId_](const QString& accountId) {
        return library->watchProgress(accountId, id);
      });
  // Unlike the queries owned here, the details request is shared and can outlive this page's
  // interest in it, so its old connections are removed by hand.
  if (details_) {
    disconnect(details_.get(), nullptr, this, nullptr);
  }
  details_ = detailsSource_->details(movieId_);
  // The category is known only from the film's row, so each change of the row checks it before the
  // face is rebuilt.
  connect(movie_.get(), &ObservableBase::changed, this, [this] {
    followCategory();
    update();
  });
  connect(progress_.get(), &ObservableBase::changed, this, &MovieDetailsViewModel::update);
  connect(details_.get(), &ObservableBase::changed, this, &MovieDetailsViewModel::update);
  // Forgetting the key with the query makes the new film ask for its related films even when its
  // category equals the previous one's.
  sameCategory_.reset();
  sameCategoryKey_.reset();
  // Called directly because a value already present would not send a change signal.
  followCategory();
  update();
}

// The related films follow the film's category: asked again only when it changes.
void MovieDetailsViewModel::followCategory() {
  const std::optional<Movie>* movie = valueOf(movie_.get());
  if (movie == nullptr || !*movie) {
    return;
  }
  const std::optional<QString>& category = (*movie)->categoryId;
  if (sameCategoryKey_ == category) {
    return;
  }
  // The key is stored before the query is made, so further changes of the row with the same
  // category, such as a new rating, keep the running query.
  sameCategoryKey_ = category;
  sameCategory_ = std::make_unique<AccountQuery<QList<Movie>>>(
      activeAccount_,
      [catalog = providers_->share(catalogRepositoryProvider), category](const QString& accountId) {
        return catalog->watchMovies(accountId, category, MovieSort::rating, kRelatedLimit);
      });
  connect(sameCategory_.get(), &ObservableBase::changed, this, &MovieDetailsViewModel::showLists);
  showLists();
}

void MovieDetailsViewModel::update() {
  if (!l10n() || !movie_) {
    return;
  }
  const std::optional<Movie>* movie = valueOf(movie_.get());
  const std::optional<WatchProgress>* progress = valueOf(progress_.get());
  const QSet<QString>* favorites = valueOf(favorites_.get());
  // A missing answer counts as no film, no progress or not a favourite, so the page can show its
  // first parts before every query has answered.
  MovieDetailsFace next = movieDetailsFace(
      *l10n(), movie != nullptr ? *movie : std::nullopt, answeredDetails(details_.get()),
      progress != nullptr ? *progress : std::nullopt,
      favorites != nullptr && favorites->contains(movieId_), clock_->now());
  // An equal face ends the update here, which spares the page a signal and the lists a rebuild.
  // Changes to the lists' own queries reach showLists by their own connections.
  if (next == face_) {
    return;
  }
  face_ = std::move(next);
  Q_EMIT faceChanged();
  showLists();
}

void MovieDetailsViewModel::showLists() {
  const std::optional<Movie>* movie = valueOf(movie_.get());
  if (movie == nullptr || !*movie) {
    // Without a film there is nothing to relate to, so posters of an earlier one are cleared.
    related_.setEntries({});
    recommended_.setEntries({});
    moreLikeThis_.setEntries({});
    return;
  }
  const QList<Movie>* sameCategory = valueOf(sameCategory_.get());
  const QList<Movie>* popular = valueOf(popular_.get());
  related_.setEntries(moviePosters(
      sameCategory != nullptr ? moviesOtherThan(*sameCategory, movieId_) : QList<Movie>()));
  // Both recommendation lists are cut from this one sequence and therefore never show the same
  // entry position twice.
  const QList<Movie> candidates =
      popular != nullptr ? recommendedMovies(*popular, **movie) : QList<Movie>();
  recommended_.setEntries(moviePosters(candidates.mid(0, kRecommendedRail)));
  // Continues where the rail stops: with 3 columns the rail takes entries 0 to 5 and the grid 6 to
  // 11. With only 4 candidates the start is held at 4 and the grid stays empty.
  moreLikeThis_.setEntries(moviePosters(
      candidates.mid(std::min(kRecommendedRail, candidates.size()), 2 * gridColumns_)));
}

QString MovieDetailsViewModel::accountId() const {
  // No account is expressed as an empty id.
  return activeAccount_ ? activeAccount_->value().value_or(QString()) : QString();
}

}  // namespace zelvo
