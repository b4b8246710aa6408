#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "data/db/rows.h"
#include "data/models/catalog_records.h"

namespace zelvo {

// Where the user stands in a series, from its episodes (in season, then episode order) and the
// progress of its episodes by episode id.
struct SeriesPosition {
  // The index of the episode in progress: the episode of the unfinished progress at least 30 s
  // in that was updated last; none when there is none or its episode is not in the list.
  std::optional<qsizetype> resume;
  // That episode's progress.
  std::optional<WatchProgress> progress;
  // The index of the first unfinished episode after the last one with any progress, other than
  // the episode in progress; none without progress or when no such episode follows.
  std::optional<qsizetype> upNext;

  friend bool operator==(const SeriesPosition&, const SeriesPosition&) = default;
};

// How an episode's row is marked.
enum class EpisodeState { watched, inProgress, upNext, normal };

// Of two unfinished progress rows updated at the same time, the one of the episode earlier in the
// list is the one in progress.
SeriesPosition seriesPositionOf(const QList<CatalogEpisode>& episodes,
                                const QHash<QString, WatchProgress>& progress);

// The mark of the episode at `index` of the list `position` was found in.
EpisodeState episodeStateOf(qsizetype index, const CatalogEpisode& episode,
                            const QHash<QString, WatchProgress>& progress,
                            const SeriesPosition& position);

// The episode Play starts: the one in progress, else the one up next, else the first of the list;
// none for an empty list.
std::optional<qsizetype> episodeToPlay(const QList<CatalogEpisode>& episodes,
                                       const SeriesPosition& position);

// The season a series' page shows: the one the user chose, else the season of the episode in
// progress, else of the one up next, else the first season, else 1.
int shownSeasonOf(std::optional<int> chosen, const QList<CatalogEpisode>& episodes,
                  const QList<SeasonInfo>& seasons, const SeriesPosition& position);

}  // namespace zelvo
