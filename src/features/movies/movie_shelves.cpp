/*
 * Cuts the landing's shelves out of two lists that arrive already ordered, and turns films into
 * poster entries. The functions keep no state, so they can run again on every change.
 */
#include "features/movies/movie_shelves.h"

#include <algorithm>

namespace zelvo {
namespace {

// QList::first needs a count within the list, so a shorter list comes back whole.
QList<Movie> first(const QList<Movie>& movies, qsizetype count) {
  return movies.first(std::min(count, movies.size()));
}

}  // namespace

MovieShelves movieShelves(const QList<Movie>& recent, const QList<Movie>& popular, bool wide) {
  QList<Movie> trending = first(recent, 12);
  // Sorting follows the cut, so a highly rated thirteenth film does not enter.
  std::stable_sort(trending.begin(), trending.end(), [](const Movie& a, const Movie& b) {
    return a.rating.value_or(0) > b.rating.value_or(0);
  });
  // Recommended starts at index 3, so a wide topRated shares films 4 to 6 with it; with two
  // popular films the start becomes 2 and the shelf is empty.
  return {.trending = std::move(trending),
          .topRated = first(popular, wide ? 6 : 3),
          .recent = first(recent, wide ? 12 : 6),
          .recommended = first(popular.mid(std::min<qsizetype>(3, popular.size())), 12)};
}

QList<PosterListEntry> moviePosters(const QList<Movie>& movies) {
  QList<PosterListEntry> entries;
  entries.reserve(movies.size());
  for (const Movie& movie : movies) {
    entries.append(
        {.itemId = movie.id,
         .title = movie.name,
         .poster = textOrNull(movie.poster),
         .meta = movie.year ? Utf8Text(QString::number(*movie.year)) : Utf8Text(),
         .rating = movie.rating ? std::optional<float>(float(*movie.rating)) : std::nullopt});
  }
  return entries;
}

}  // namespace zelvo
