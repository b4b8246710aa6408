#include "features/series_details/series_position.h"

#include <chrono>

#include "data/repositories/library_repository.h"

namespace zelvo {

SeriesPosition seriesPositionOf(const QList<CatalogEpisode>& episodes,
                                const QHash<QString, WatchProgress>& progress) {
  SeriesPosition position;
  std::optional<qsizetype> lastWatched;
  for (qsizetype index = 0; index < episodes.size(); ++index) {
    const auto row = progress.constFind(episodes[index].id.toString());
    if (row == progress.cend()) {
      continue;
    }
    lastWatched = index;
    if (!LibraryRepository::resumePositionOf(*row)) {
      continue;
    }
    if (!position.progress || row->updatedAt > position.progress->updatedAt) {
      position.resume = index;
      position.progress = *row;
    }
  }
  if (!lastWatched) {
    return position;
  }
  for (qsizetype index = *lastWatched + 1; index < episodes.size(); ++index) {
    const auto row = progress.constFind(episodes[index].id.toString());
    const bool completed = row != progress.cend() && row->completed;
    if (!completed && index != position.resume) {
      position.upNext = index;
      break;
    }
  }
  return position;
}

EpisodeState episodeStateOf(qsizetype index, const CatalogEpisode& episode,
                            const QHash<QString, WatchProgress>& progress,
                            const SeriesPosition& position) {
  if (index == position.resume) {
    return EpisodeState::inProgress;
  }
  const auto row = progress.constFind(episode.id.toString());
  if (row != progress.cend() && row->completed) {
    return EpisodeState::watched;
  }
  return index == position.upNext ? EpisodeState::upNext : EpisodeState::normal;
}

std::optional<qsizetype> episodeToPlay(const QList<CatalogEpisode>& episodes,
                                       const SeriesPosition& position) {
  if (position.resume) {
    return position.resume;
  }
  if (position.upNext) {
    return position.upNext;
  }
  return episodes.isEmpty() ? std::nullopt : std::optional<qsizetype>(0);
}

int shownSeasonOf(std::optional<int> chosen, const QList<CatalogEpisode>& episodes,
                  const QList<SeasonInfo>& seasons, const SeriesPosition& position) {
  if (chosen) {
    return *chosen;
  }
  if (position.resume) {
    return episodes[*position.resume].season;
  }
  if (position.upNext) {
    return episodes[*position.upNext].season;
  }
  return seasons.isEmpty() ? 1 : seasons.front().number;
}

}  // namespace zelvo
