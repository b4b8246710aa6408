#include "features/series_details/series_position.h"

#include <QByteArray>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/repositories/library_repository.h"

namespace zelvo {
namespace {

// The progress rows by the UTF-8 bytes of their episodes' ids, which is how the catalogue keeps
// episode ids: a long series is then searched without decoding each of its ids.
class ProgressByUtf8Id {
 public:
  explicit ProgressByUtf8Id(const QHash<QString, WatchProgress>& progress) {
    rows_.reserve(std::size_t(progress.size()));
    for (auto row = progress.cbegin(); row != progress.cend(); ++row) {
      const QByteArray id = row.key().toUtf8();
      rows_.emplace(std::string(id.constData(), std::size_t(id.size())), &row.value());
    }
  }

  const WatchProgress* find(const Utf8Text& id) const {
    const auto row = rows_.find(id.utf8());
    return row == rows_.end() ? nullptr : row->second;
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view bytes) const {
      return std::hash<std::string_view>{}(bytes);
    }
  };

  std::unordered_map<std::string, const WatchProgress*, Hash, std::equal_to<>> rows_;
};

}  // namespace

SeriesPosition seriesPositionOf(const QList<CatalogEpisode>& episodes,
                                const QHash<QString, WatchProgress>& progress) {
  SeriesPosition position;
  if (progress.isEmpty()) {
    return position;
  }
  const ProgressByUtf8Id progressOf(progress);
  std::optional<qsizetype> lastWatched;
  for (qsizetype index = 0; index < episodes.size(); ++index) {
    const WatchProgress* row = progressOf.find(episodes[index].id);
    if (row == nullptr) {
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
    const WatchProgress* row = progressOf.find(episodes[index].id);
    const bool completed = row != nullptr && row->completed;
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
