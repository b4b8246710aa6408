/*
 * Follows the details of one film for a card and reads its properties straight from the current
 * request. A new film id or the attachment leads to follow, which swaps the request and announces
 * all three properties together.
 */
#include "features/movies/movie_details_lookup.h"

#include "features/common/details/movie_facts.h"

namespace zelvo {

MovieDetailsLookup::MovieDetailsLookup(QObject* parent) : ViewModel(parent) {}

MovieDetailsLookup::~MovieDetailsLookup() = default;

void MovieDetailsLookup::setMovieId(const QString& movieId) {
  if (movieId == movieId_) {
    return;
  }
  movieId_ = movieId;
  Q_EMIT movieIdChanged();
  follow();
}

QString MovieDetailsLookup::genre() const {
  const MovieDetails* details = answeredDetails(details_.get());
  return details != nullptr ? firstMovieGenre(details->genre.toString()) : QString();
}

qint64 MovieDetailsLookup::runtime() const {
  const MovieDetails* details = answeredDetails(details_.get());
  // Seconds become milliseconds: 6300 gives 6300000.
  return details != nullptr && details->durationSecs ? *details->durationSecs * 1000 : -1;
}

QString MovieDetailsLookup::backdrop() const {
  const MovieDetails* details = answeredDetails(details_.get());
  return details != nullptr ? details->backdrop.toString() : QString();
}

void MovieDetailsLookup::onAttached(Providers& providers) {
  source_ = providers.share(movieDetailsSourceProvider);
  follow();
}

// An id set before attachment is only remembered; onAttached calls this again once the source
// exists.
void MovieDetailsLookup::follow() {
  if (!source_) {
    return;
  }
  // The request is shared and may live on with other holders, so its signals must be cut
  // explicitly.
  if (details_) {
    disconnect(details_.get(), nullptr, this, nullptr);
  }
  details_ = movieId_.isEmpty() ? nullptr : source_->details(movieId_);
  if (details_) {
    connect(details_.get(), &ObservableBase::changed, this, &MovieDetailsLookup::detailsChanged);
  }
  Q_EMIT detailsChanged();
}

}  // namespace zelvo
