#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/db/rows.h"
#include "data/repositories/catalog_repository.h"

namespace zelvo {

// Which sections of the hits the search screen shows; counts never depend on it.
enum class SearchType { all, movies, series, channels };

// The filters of one search screen: they never change the query, only what of its hits stays.
struct SearchFilters {
  SearchType type = SearchType::all;
  std::optional<qint64> year;
  // A category name.
  std::optional<QString> genre;

  friend bool operator==(const SearchFilters&, const SearchFilters&) = default;
};

// Category names by id, of one kind.
using CategoryNames = QHash<QString, QString>;

// The hits that pass the year and the genre: movies and series whose year equals the chosen year
// and whose category's name equals the chosen genre; channels, which carry neither, only while
// neither is chosen.
struct KeptHits {
  QList<Movie> movies;
  QList<Show> series;
  QList<Channel> channels;

  qsizetype total() const { return movies.size() + series.size() + channels.size(); }

  friend bool operator==(const KeptHits&, const KeptHits&) = default;
};

KeptHits keptHits(const SearchResults& results, const SearchFilters& filters,
                  const CategoryNames& movieNames, const CategoryNames& seriesNames);

// Every distinct category name of both kinds, sorted by character codes.
QStringList searchGenres(const CategoryNames& movieNames, const CategoryNames& seriesNames);

// The distinct years of the movie and series hits, newest first.
QList<qint64> searchYears(const SearchResults& results);

// Where the query first occurs in the text, ignoring case: [start, start + length), always within
// the text. None for an empty query or one that does not occur.
struct HighlightSpan {
  qsizetype start = 0;
  qsizetype length = 0;

  friend bool operator==(const HighlightSpan&, const HighlightSpan&) = default;
};
std::optional<HighlightSpan> highlightSpan(const QString& text, const QString& query);

// The text as styled-text markup with its occurrence of the query in bold and `colour`; every
// character of the text is escaped, so that a name is never read as markup.
QString highlightMarkup(const QString& text, const QString& query, const QString& colour);

}  // namespace zelvo
