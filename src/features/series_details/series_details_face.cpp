#include "features/series_details/series_details_face.h"

#include <algorithm>
#include <chrono>

#include "core/failure/failure.h"
#include "features/common/browse/media_tiles.h"
#include "features/common/details/movie_facts.h"
#include "shared/format/failure_text.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

const QList<CatalogEpisode>& episodesOf(const SeriesDetails* details) {
  static const QList<CatalogEpisode> none;
  return details != nullptr ? details->episodes : none;
}

void describePlay(const AppLocalizations& l10n, const QList<CatalogEpisode>& episodes,
                  const SeriesPosition& position, SeriesDetailsFace& face) {
  const std::optional<qsizetype> toPlay = episodeToPlay(episodes, position);
  face.canPlay = toPlay.has_value();
  if (position.resume) {
    const CatalogEpisode& episode = episodes[*position.resume];
    face.playLabel = l10n.resumeEpisode(episode.season, episode.episode);
  } else if (toPlay) {
    const CatalogEpisode& episode = episodes[*toPlay];
    face.playLabel = l10n.playSeasonEpisode(episode.season, episode.episode);
  } else {
    face.playLabel = l10n.play();
  }
  if (position.progress && position.progress->durationMs > 0) {
    const WatchProgress& progress = *position.progress;
    face.showsProgress = true;
    face.fraction = std::clamp(double(progress.positionMs) / double(progress.durationMs), 0.0, 1.0);
    face.left = Fmt::left(l10n, std::chrono::milliseconds(std::max<qint64>(
                                    0, progress.durationMs - progress.positionMs)));
  }
}

}  // namespace

SeriesDetailsFace seriesDetailsFace(const AppLocalizations& l10n, const SeriesPageInput& input,
                                    const SeriesPosition& position) {
  if (!input.show) {
    return {};
  }
  const Show& show = *input.show;
  const SeriesDetails* details = input.details;
  SeriesDetailsFace face{.hasSeries = true,
                         .name = show.name,
                         .poster = show.cover.value_or(QString()),
                         .fresh = isNew(show.updatedAt, input.now),
                         .rating = show.rating ? ratingText(*show.rating) : QString(),
                         .year = show.year ? QString::number(*show.year) : QString(),
                         .genre = show.genre.value_or(QString()),
                         .favorite = input.favorite,
                         .loading = input.detailsLoading,
                         .failed = input.detailsFailure != nullptr};
  if (face.failed) {
    face.failureText = describeFailure(l10n, ZelvoFailure::from(input.detailsFailure));
  }
  face.backdrop = show.backdrop.value_or(QString());
  if (face.backdrop.isEmpty() && details != nullptr) {
    face.backdrop = details->series.backdrop.toString();
  }
  if (face.backdrop.isEmpty()) {
    face.backdrop = face.poster;
  }
  face.plot = details != nullptr ? details->series.plot.toString() : QString();
  if (face.plot.isEmpty()) {
    face.plot = show.plot.value_or(QString());
  }
  const QList<CatalogEpisode>& episodes = episodesOf(details);
  describePlay(l10n, episodes, position, face);
  const QList<SeasonInfo> seasons = details != nullptr ? details->seasons : QList<SeasonInfo>();
  face.shownSeason = shownSeasonOf(input.chosenSeason, episodes, seasons, position);
  face.shownSeasonLabel = l10n.seasonNumber(face.shownSeason);
  const auto shownEpisodes = std::count_if(
      episodes.begin(), episodes.end(),
      [&face](const CatalogEpisode& episode) { return episode.season == face.shownSeason; });
  if (!face.loading && !face.failed) {
    face.seasonSummary =
        face.shownSeasonLabel + u" · "_s + l10n.episodesCount(static_cast<int>(shownEpisodes));
    face.seasonEmpty = shownEpisodes == 0;
  }
  for (const SeasonInfo& season : seasons) {
    face.seasons.append(
        QVariantMap{{u"number"_s, season.number}, {u"label"_s, l10n.seasonNumber(season.number)}});
  }
  if (details == nullptr) {
    return face;
  }
  if (!seasons.isEmpty()) {
    face.seasonsText = l10n.seasonsCount(static_cast<int>(seasons.size()));
  }
  face.hasTrailer = trailerAddress(details->trailer.toString()).has_value();
  face.director = details->director.toString();
  face.cast = details->cast.toString();
  return face;
}

}  // namespace zelvo
