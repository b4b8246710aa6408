/*
 * Hands QML's calls for rank numbers and first genres to the common movie helpers.
 */
#include "features/movies/movies_text.h"

#include "features/common/details/movie_facts.h"

namespace zelvo {

QString Movies::rank(int rank) const {
  return movieRank(rank);
}

QString Movies::firstGenre(const QString& genre) const {
  return firstMovieGenre(genre);
}

}  // namespace zelvo
