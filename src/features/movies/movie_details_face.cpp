/*
 * Condenses a film's row, its details and its watch progress into one plain value for the page.
 * The row decides whether there is a face at all; progress and details each fill their own part,
 * and whatever is absent leaves defaults or empty strings. Nothing is loaded or kept here, so
 * equal input at the same time and in the same language gives an equal face.
 */
#include "features/movies/movie_details_face.h"

#include <chrono>

#include "data/repositories/library_repository.h"
#include "features/common/browse/media_tiles.h"
#include "features/common/details/movie_facts.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

MovieDetailsFace movieDetailsFace(const AppLocalizations& l10n, const std::optional<Movie>& movie,
                                  const MovieDetails* details,
                                  const std::optional<WatchProgress>& progress, bool favorite,
                                  const QDateTime& now) {
  if (!movie) {
    return {};
  }
  MovieDetailsFace face{.hasMovie = true,
                        .name = movie->name,
                        .poster = movie->poster.value_or(QString()),
                        .fresh = isNew(movie->addedAt, now),
                        .rating = movie->rating ? ratingText(*movie->rating) : QString(),
                        .year = movie->year ? QString::number(*movie->year) : QString(),
                        .completed = progress && progress->completed,
                        .favorite = favorite};
  face.backdrop = details != nullptr && !details->backdrop.isEmpty() ? details->backdrop.toString()
                                                                     : face.poster;
  const std::optional<std::chrono::milliseconds> resume =
      LibraryRepository::resumePositionOf(progress);
  // The label depends on the resume position alone, so a film of unknown length can offer to
  // resume without showing a progress bar.
  face.playLabel = resume ? l10n.resumeAt(Fmt::position(*resume)) : l10n.play();
  if (resume && progress->durationMs > 0) {
    face.showsProgress = true;
    // At 30 of 120 minutes the fraction is 0.25 and 90 minutes are left. A position beyond the
    // length is held at 1.0 with nothing left.
    face.fraction =
        std::clamp(double(progress->positionMs) / double(progress->durationMs), 0.0, 1.0);
    face.left = Fmt::left(l10n, std::chrono::milliseconds(std::max<qint64>(
                                    0, progress->durationMs - progress->positionMs)));
  }
  // The face is already usable without details; runtime, genres, cast and texts stay at their
  // defaults.
  if (details == nullptr) {
    return face;
  }
  if (details->durationSecs) {
    face.runtime = Fmt::runtime(l10n, std::chrono::seconds(*details->durationSecs));
  }
  face.genres = movieGenres(details->genre.toString());
  face.cast = movieCast(details->cast.toString());
  face.hasTrailer = trailerAddress(details->trailer.toString()).has_value();
  face.plot = details->plot.toString();
  face.director = details->director.toString();
  face.showsText = !face.plot.isEmpty() || !face.director.isEmpty();
  // A release date alone does not open the text section, so it is left out then.
  face.released = face.showsText ? details->releaseDate.toString() : QString();
  return face;
}

}  // namespace zelvo
