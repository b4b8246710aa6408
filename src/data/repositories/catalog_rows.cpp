/*
 * Turns catalogue records into the row companions that the database writes, without touching the
 * database itself. Each row function takes the account id beside the record and puts it in the
 * row, so rows of several accounts can share a table. Absent optional texts and numbers become
 * empty optionals, and headers become one JSON text. The functions keep no state between calls and
 * can run on whichever thread does the writing.
 */
#include "data/repositories/catalog_rows.h"

#include <vector>

#include "core/json/json_value.h"
#include "core/json/json_writer.h"

namespace zelvo {
namespace {

// Widens a present number to qint64 and keeps an absent one absent: a year of 1999 stays 1999, and
// a missing year does not turn into 0.
template <typename Number>
std::optional<qint64> optionalInteger(const std::optional<Number>& number) {
  if (!number) {
    return std::nullopt;
  }
  // The braces refuse a narrowing conversion, so a Number type that does not fit qint64 fails to
  // compile instead of losing digits.
  return qint64{*number};
}

// The header list as a JSON object of texts, in the list's order.
std::optional<QString> headersJson(const std::optional<HeaderList>& headers) {
  // No list and an empty list stay apart: the first gives none, the second a JSON object without
  // members.
  if (!headers) {
    return std::nullopt;
  }
  // A vector keeps the members in the order of the list: "User-Agent" followed by "Referer" is
  // written in that order.
  std::vector<JsonMember> members;
  members.reserve(headers->size());
  for (const auto& [name, value] : *headers) {
    members.push_back({name, JsonValue(value)});
  }
  return writeJson(JsonValue(JsonObject(std::move(members))));
}

}  // namespace

CategoriesCompanion categoryRow(const QString& accountId, ContentKind kind,
                                const CatalogCategory& category) {
  // Designated initialisers must follow the order in which the companion declares its fields, here
  // and in the functions below.
  return {.accountId = accountId,
          .kind = kind,
          .id = category.id.toString(),
          .name = category.name.toString(),
          .sortIndex = qint64{category.sortIndex},
          .isAdult = category.isAdult};
}

// Being null decides, not being empty, so callers can hand over any optional field without a check
// of their own.
std::optional<QString> optionalText(const Utf8Text& text) {
  if (text.isNull()) {
    return std::nullopt;
  }
  return text.toString();
}

// Id and name are set whatever they hold, while logo, category, guide id and address may be none.
// The headers are stored as one JSON text.
ChannelsCompanion channelRow(const QString& accountId, const CatalogChannel& channel) {
  return {.accountId = accountId,
          .id = channel.id.toString(),
          .name = channel.name.toString(),
          .number = channel.number,
          .logo = optionalText(channel.logo),
          .categoryId = optionalText(channel.categoryId),
          .epgId = optionalText(channel.epgId),
          .streamUrl = optionalText(channel.streamUrl),
          .headers = headersJson(channel.headers),
          .catchupDays = qint64{channel.catchupDays},
          .sortIndex = qint64{channel.sortIndex},
          .addedAt = channel.addedAt};
}

MoviesCompanion movieRow(const QString& accountId, const CatalogMovie& movie) {
  return {.accountId = accountId,
          .id = movie.id.toString(),
          .name = movie.name.toString(),
          .poster = optionalText(movie.poster),
          .rating = movie.rating,
          .year = optionalInteger(movie.year),
          .addedAt = movie.addedAt,
          .categoryId = optionalText(movie.categoryId),
          .containerExt = optionalText(movie.containerExt),
          .streamUrl = optionalText(movie.streamUrl),
          .sortIndex = qint64{movie.sortIndex}};
}

// Covers the series alone; its episodes become rows of their own through episodeRow, tied to it by
// seriesId.
SeriesTableCompanion seriesRow(const QString& accountId, const CatalogSeries& series) {
  return {.accountId = accountId,
          .id = series.id.toString(),
          .name = series.name.toString(),
          .cover = optionalText(series.cover),
          .backdrop = optionalText(series.backdrop),
          .plot = optionalText(series.plot),
          .rating = series.rating,
          .year = optionalInteger(series.year),
          .genre = optionalText(series.genre),
          .updatedAt = series.updatedAt,
          .categoryId = optionalText(series.categoryId),
          .sortIndex = qint64{series.sortIndex}};
}

EpisodesCompanion episodeRow(const QString& accountId, const CatalogEpisode& episode) {
  return {.accountId = accountId,
          .id = episode.id.toString(),
          .seriesId = episode.seriesId.toString(),
          .season = qint64{episode.season},
          .episode = qint64{episode.episode},
          .title = episode.title.toString(),
          .containerExt = optionalText(episode.containerExt),
          .streamUrl = optionalText(episode.streamUrl),
          .durationSecs = episode.durationSecs,
          .plot = optionalText(episode.plot),
          .still = optionalText(episode.still),
          .airDate = episode.airDate};
}

}  // namespace zelvo
