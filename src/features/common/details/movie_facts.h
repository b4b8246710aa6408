#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

#include "data/db/rows.h"
#include "features/common/movie_details_source.h"

namespace zelvo {

// The genres of a details' genre text: the pieces between commas, middle dots, slashes and
// vertical bars, trimmed, without empty ones.
QStringList movieGenres(const QString& genre);

// The first genre as cards show it: the text up to its first middle dot, trimmed; empty for none.
QString firstMovieGenre(const QString& genre);

// The cast of a details' cast text: the names between commas, trimmed, without empty ones, at most
// the first 12.
QStringList movieCast(const QString& cast);

// A ranked card's number: at least two digits, "01", "02", … "10".
QString movieRank(int rank);

// The films a film's page recommends: the popular films without the film itself and without
// those of its category (no category counts as a category of its own).
QList<Movie> recommendedMovies(const QList<Movie>& popular, const Movie& movie);

// `movies` without the film `movieId`.
QList<Movie> moviesOtherThan(const QList<Movie>& movies, const QString& movieId);

// The watch page of a trailer on the public video site, for a video id made only of letters,
// digits, "-" and "_" (at most 64 of them); none for any other id.
std::optional<QUrl> trailerAddress(const QString& videoId);

}  // namespace zelvo
