#pragma once

#include <QList>

#include "data/db/rows.h"
#include "features/common/browse/poster_list_model.h"

namespace zelvo {

// The curated landing of the movies screen, made from the recently added movies (newest first)
// and the popular ones (best rated first).
struct MovieShelves {
  // The first 12 recent movies, best rated first; unrated count as 0 and ties keep their order.
  QList<Movie> trending;
  // The first 6 popular movies in wide windows, else the first 3.
  QList<Movie> topRated;
  // The first 12 recent movies in wide windows, else the first 6.
  QList<Movie> recent;
  // Popular movies 4 to 15.
  QList<Movie> recommended;

  friend bool operator==(const MovieShelves&, const MovieShelves&) = default;
};

MovieShelves movieShelves(const QList<Movie>& recent, const QList<Movie>& popular, bool wide);

// The landing is wide from a window 600 wide.
inline constexpr double kWideLandingWidth = 600;

// Posters of `movies`, the year as the caption's meta text.
QList<PosterListEntry> moviePosters(const QList<Movie>& movies);

}  // namespace zelvo
