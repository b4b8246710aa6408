/*
 * Turns the texts and film lists behind a film's page into what the page shows, in functions
 * without shared state. Genre and cast texts go through one helper that trims the pieces and drops
 * blank ones; film lists are copied in their order with the unwanted films left out.
 */
#include "features/common/details/movie_facts.h"

#include <QRegularExpression>
#include <QUrlQuery>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

QStringList trimmedPieces(const QStringList& pieces) {
  QStringList kept;
  for (const QString& piece : pieces) {
    QString trimmed = piece.trimmed();
    if (!trimmed.isEmpty()) {
      kept.append(std::move(trimmed));
    }
  }
  return kept;
}

// ASCII only, unlike QChar::isLetterOrNumber(), so an id that passes needs no escaping in an
// address.
bool isPlainIdCharacter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'-' || c == u'_';
}

constexpr qsizetype kLongestVideoId = 64;
constexpr qsizetype kCastShown = 12;

}  // namespace

QStringList movieGenres(const QString& genre) {
  // Static, so that the pattern is built once, on the first call.
  static const QRegularExpression separators(u"[,·/|]"_s);
  return trimmedPieces(genre.split(separators));
}

QString firstMovieGenre(const QString& genre) {
  // Only the middle dot splits here, so "Drama, Crime · War" gives "Drama, Crime", where
  // movieGenres gives three genres.
  return genre.section(u'·', 0, 0).trimmed();
}

QStringList movieCast(const QString& cast) {
  QStringList names = trimmedPieces(cast.split(u','));
  // Cut after the blank names are gone, so they use up none of the 12 places; mid() simply stops
  // at the end of a shorter list.
  return names.mid(0, kCastShown);
}

QString movieRank(int rank) {
  // Padded with zeros to a width of 2 in base 10: 7 gives "07", and 100 stays "100".
  return u"%1"_s.arg(rank, 2, 10, QChar(u'0'));
}

QList<Movie> recommendedMovies(const QList<Movie>& popular, const Movie& movie) {
  QList<Movie> kept;
  for (const Movie& candidate : popular) {
    if (candidate.id != movie.id && candidate.categoryId != movie.categoryId) {
      kept.append(candidate);
    }
  }
  return kept;
}

QList<Movie> moviesOtherThan(const QList<Movie>& movies, const QString& movieId) {
  QList<Movie> kept;
  std::copy_if(movies.begin(), movies.end(), std::back_inserter(kept),
               [&](const Movie& movie) { return movie.id != movieId; });
  return kept;
}

std::optional<QUrl> trailerAddress(const QString& videoId) {
  // The empty id needs its own test, because all_of is true for an empty range.
  if (videoId.isEmpty() || videoId.size() > kLongestVideoId ||
      !std::all_of(videoId.begin(), videoId.end(), isPlainIdCharacter)) {
    return std::nullopt;
  }
  QUrl address;
  address.setScheme(u"https"_s);
  address.setHost(u"www.youtube.com"_s);
  address.setPath(u"/watch"_s);
  QUrlQuery query;
  query.addQueryItem(u"v"_s, videoId);
  address.setQuery(query);
  return address;
}

}  // namespace zelvo
