/*
 * Condenses one hero film into values ready to show: details win where they exist, the movie row
 * fills in, and missing texts become empty strings. The result is a snapshot, so its new mark
 * holds for the `now` passed in.
 */
#include "features/common/hero/hero_face.h"

#include <chrono>

#include "features/common/browse/media_tiles.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {
namespace {

QString textOf(const Utf8Text& text) {
  return text.isNull() ? QString() : text.toString();
}

}  // namespace

HeroFace heroFace(const AppLocalizations& l10n, const HeroItem& item, const QDateTime& now,
                  bool favorite) {
  const Movie& movie = item.movie;
  const std::optional<MovieDetails>& details = item.details;
  // An absent backdrop and an empty one both fall through to the poster.
  QString image = details ? textOf(details->backdrop) : QString();
  if (image.isEmpty()) {
    image = movie.poster.value_or(QString());
  }
  // Missing details and a missing duration both count as 0, which leaves the runtime empty instead
  // of showing zero.
  const qint64 seconds = details ? details->durationSecs.value_or(0) : 0;
  return {.movieId = movie.id,
          .title = movie.name,
          .image = image,
          .fresh = isNew(movie.addedAt, now),
          .rating = ratingOf(movie.rating),
          .year = movie.year ? QString::number(*movie.year) : QString(),
          .genre = details ? textOf(details->genre) : QString(),
          .runtime = seconds > 0 ? Fmt::runtime(l10n, std::chrono::seconds(seconds)) : QString(),
          .plot = details ? textOf(details->plot) : QString(),
          .resume = item.resume.has_value(),
          .fraction = item.resume ? item.resume->fraction() : 0.0,
          .favorite = favorite};
}

}  // namespace zelvo
