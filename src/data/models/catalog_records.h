#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "data/db/data_enums.h"
#include "data/models/utf8_text.h"

namespace zelvo {

// What the sources read, before anything touches the database: plain values of texts, numbers,
// instants (UTC) and lists of these, built once and never changed, so they can be made on a worker
// thread and moved to the UI thread. They mirror the table rows without the account id.
//
// Texts are UTF-8 (a catalogue holds hundreds of thousands of them); a null text is an absent one,
// and a present text is never empty unless a field says so. Numbers kept as int (sort index,
// catch-up days, season, episode, year) hold a source's value only when it fits: for any other the
// reader gives the field's default or none, never a wrapped value. Equality compares field by
// field.

// HTTP request headers in the order they were given; a name appears at most once.
using HeaderList = QList<std::pair<QString, QString>>;

struct CatalogCategory {
  Utf8Text id;  // the server's category id, or a stable hash id for playlists
  ContentKind kind;
  Utf8Text name;
  int sortIndex;  // index in its Xtream list, or creation order among a playlist's categories
  bool isAdult;   // looksAdult(name)
  friend bool operator==(const CatalogCategory&, const CatalogCategory&) = default;
};

struct CatalogChannel {
  Utf8Text id;
  Utf8Text name;  // never absent; empty in one playlist case only
  std::optional<qint64> number;
  Utf8Text logo;
  Utf8Text categoryId;                // may name a category the source did not list
  Utf8Text epgId;                     // lower-cased guide channel id
  Utf8Text streamUrl;                 // playlists only; Xtream addresses are built from the id
  std::optional<HeaderList> headers;  // playlists only, and never an empty list
  int catchupDays = 0;
  int sortIndex = 0;  // 0-based among kept Xtream elements, 1-based among all playlist entries
  std::optional<QDateTime> addedAt;  // none for playlists
  friend bool operator==(const CatalogChannel&, const CatalogChannel&) = default;
};

struct CatalogMovie {
  Utf8Text id;
  Utf8Text name;
  Utf8Text poster;
  std::optional<double> rating;  // 0 to 10; none for playlists
  std::optional<int> year;
  std::optional<QDateTime> addedAt;  // none for playlists
  Utf8Text categoryId;
  Utf8Text containerExt;  // "mkv", "mp4", ...; lower case for playlists
  Utf8Text streamUrl;     // playlists only
  int sortIndex = 0;
  friend bool operator==(const CatalogMovie&, const CatalogMovie&) = default;
};

struct CatalogSeries {
  Utf8Text id;
  Utf8Text name;
  Utf8Text cover;
  Utf8Text backdrop;
  Utf8Text plot;
  std::optional<double> rating;
  std::optional<int> year;
  Utf8Text genre;
  std::optional<QDateTime> updatedAt;
  Utf8Text categoryId;
  int sortIndex = 0;  // 0 inside SeriesDetails
  friend bool operator==(const CatalogSeries&, const CatalogSeries&) = default;
};

struct CatalogEpisode {
  Utf8Text id;
  Utf8Text seriesId;
  int season = 1;   // 1 when the source gives none
  int episode = 0;  // 0 when the source gives none
  Utf8Text title;   // never absent
  Utf8Text containerExt;
  Utf8Text streamUrl;  // playlists only
  std::optional<qint64> durationSecs;
  Utf8Text plot;
  Utf8Text still;  // for playlists, the entry's logo
  std::optional<QDateTime> airDate;
  friend bool operator==(const CatalogEpisode&, const CatalogEpisode&) = default;
};

// The whole parsed catalogue of one playlist. Ids are unique across channels, movies and
// episodes; series ids among series; category ids among categories.
struct CatalogSnapshot {
  QList<CatalogCategory> categories;  // all three kinds, in creation order
  QList<CatalogChannel> channels;     // in playlist order
  QList<CatalogMovie> movies;         // in playlist order
  QList<CatalogSeries> series;        // in order of first appearance
  QList<CatalogEpisode> episodes;     // in playlist order
  QList<QString> epgUrls;             // guide addresses of the header, duplicates included
  friend bool operator==(const CatalogSnapshot&, const CatalogSnapshot&) = default;
};

// One programme of a guide.
struct GuideEntry {
  Utf8Text channelId;  // trimmed and lower-cased
  QDateTime start;
  QDateTime stop;  // always after start
  Utf8Text title;  // empty when the guide gives none
  Utf8Text desc;   // at most 600 characters and an ellipsis
  Utf8Text category;
  Utf8Text image;
  friend bool operator==(const GuideEntry&, const GuideEntry&) = default;
};

struct MovieDetails {
  Utf8Text plot;
  Utf8Text cast;
  Utf8Text director;
  Utf8Text genre;
  std::optional<qint64> durationSecs;
  Utf8Text backdrop;
  Utf8Text trailer;      // the trailer's video id on the public video site
  Utf8Text releaseDate;  // as the server wrote it
  friend bool operator==(const MovieDetails&, const MovieDetails&) = default;
};

struct SeasonInfo {
  int number;
  friend bool operator==(const SeasonInfo&, const SeasonInfo&) = default;
};

struct SeriesDetails {
  CatalogSeries series;
  QList<SeasonInfo> seasons;       // ascending by number
  QList<CatalogEpisode> episodes;  // ascending by (season, episode)
  Utf8Text cast;
  Utf8Text director;
  Utf8Text trailer;
  friend bool operator==(const SeriesDetails&, const SeriesDetails&) = default;
};

}  // namespace zelvo
