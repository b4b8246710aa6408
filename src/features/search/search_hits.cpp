/*
 * Narrows search hits by year and genre, lists the years and genres to choose from, and marks the
 * query inside a name. keptHits applies one template to movies and series, each with the category
 * names of its own kind, and treats channels as a whole. highlightMarkup builds on highlightSpan,
 * which finds the place to mark. Nothing here keeps state.
 */
#include "features/search/search_hits.h"

#include <QSet>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

bool keepYear(const SearchFilters& filters, const std::optional<qint64>& year) {
  // Comparing the optionals drops a row without a year once a year is chosen, as an empty optional
  // equals no set one.
  return !filters.year || year == filters.year;
}

bool keepGenre(const SearchFilters& filters, const CategoryNames& names,
               const std::optional<QString>& categoryId) {
  if (!filters.genre) {
    return true;
  }
  if (!categoryId) {
    return false;
  }
  const auto found = names.constFind(*categoryId);
  // A category id without a known name fails the filter, so a chosen genre matches nothing until
  // the names are loaded.
  return found != names.constEnd() && *found == *filters.genre;
}

template <typename Row>
QList<Row> kept(const QList<Row>& rows, const SearchFilters& filters, const CategoryNames& names) {
  QList<Row> kept;
  for (const Row& row : rows) {
    if (keepYear(filters, row.year) && keepGenre(filters, names, row.categoryId)) {
      kept.append(row);
    }
  }
  return kept;
}

}  // namespace

KeptHits keptHits(const SearchResults& results, const SearchFilters& filters,
                  const CategoryNames& movieNames, const CategoryNames& seriesNames) {
  return {.movies = kept(results.movies, filters, movieNames),
          .series = kept(results.series, filters, seriesNames),
          .channels = filters.year || filters.genre ? QList<Channel>() : results.channels};
}

QStringList searchGenres(const CategoryNames& movieNames, const CategoryNames& seriesNames) {
  QSet<QString> distinct;
  for (const CategoryNames* names : {&movieNames, &seriesNames}) {
    for (const QString& name : *names) {
      distinct.insert(name);
    }
  }
  // A QSet has no fixed order, hence the sort that follows.
  QStringList genres(distinct.begin(), distinct.end());
  std::sort(genres.begin(), genres.end());
  return genres;
}

QList<qint64> searchYears(const SearchResults& results) {
  QSet<qint64> distinct;
  for (const Movie& movie : results.movies) {
    if (movie.year) {
      distinct.insert(*movie.year);
    }
  }
  for (const Show& show : results.series) {
    if (show.year) {
      distinct.insert(*show.year);
    }
  }
  QList<qint64> years(distinct.begin(), distinct.end());
  std::sort(years.begin(), years.end(), std::greater<>());
  return years;
}

std::optional<HighlightSpan> highlightSpan(const QString& text, const QString& query) {
  if (query.isEmpty()) {
    return std::nullopt;
  }
  // Found in the lower-cased text, whose length may differ from the text's: never past its end.
  const qsizetype start = text.toLower().indexOf(query.toLower());
  if (start < 0 || start >= text.size()) {
    return std::nullopt;
  }
  // For "The Matrix" and "matrix", start is 4 and the length is min(6, 10 - 4) = 6.
  return HighlightSpan{.start = start, .length = std::min(query.size(), text.size() - start)};
}

QString highlightMarkup(const QString& text, const QString& query, const QString& colour) {
  const std::optional<HighlightSpan> span = highlightSpan(text, query);
  if (!span) {
    return text.toHtmlEscaped();
  }
  // The text is cut first and each piece escaped afterwards, because escaping lengthens it ("&"
  // becomes "&amp;") and would shift the span's offsets.
  return text.left(span->start).toHtmlEscaped() + u"<b><font color=\""_s + colour + u"\">"_s +
         text.mid(span->start, span->length).toHtmlEscaped() + u"</font></b>"_s +
         text.mid(span->start + span->length).toHtmlEscaped();
}

}  // namespace zelvo
