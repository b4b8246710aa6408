/*
 * Turns catalogue rows and landing data into the plain values that cards, tiles and grid cells
 * show. The functions keep no state: wording comes from the localisations passed in, and newness
 * is judged against the caller's `now`, so one moment can serve a whole screen. A missing optional
 * becomes an empty string, a null variant or nullopt, as the field's type allows.
 */
#include "features/series/series_faces.h"

#include "features/common/browse/media_tiles.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"
#include "shared/l10n/text_direction.h"

namespace zelvo {

SeriesFeaturedFace seriesFeaturedFace(const AppLocalizations& l10n, const SeriesLanding& landing,
                                      const QDateTime& now) {
  // The default face has an empty seriesId, which is how the view tells that nothing is featured.
  if (!landing.featured) {
    return {};
  }
  const Show& show = *landing.featured;
  SeriesFeaturedFace face{.seriesId = show.id,
                          .name = show.name,
                          .image = show.backdrop.value_or(show.cover.value_or(QString())),
                          .fresh = isNew(show.updatedAt, now),
                          .meta = {},
                          .playLabel = l10n.play(),
                          .episodeId = {}};
  if (show.rating) {
    face.meta.append(ratingText(*show.rating));
  }
  if (show.year) {
    face.meta.append(QString::number(*show.year));
  }
  if (show.genre && !show.genre->isEmpty()) {
    face.meta.append(*show.genre);
  }
  // The episode is dereferenced unchecked: seriesLanding() takes featuredContinue from a list
  // already filtered to items that carry one. Without it, playLabel stays "Play" and episodeId
  // stays empty.
  if (landing.featuredContinue) {
    const Episode& episode = *landing.featuredContinue->episode;
    face.playLabel = l10n.resumeEpisode(int(episode.season), int(episode.episode));
    face.episodeId = episode.id;
  }
  return face;
}

SeriesGenreFace seriesGenreFace(const AppLocalizations& l10n, const SeriesGenre& genre) {
  return {.categoryId = genre.categoryId,
          .name = genre.name,
          .countText = l10n.seriesCount(int(genre.count)),
          .image = genre.image.value_or(QString())};
}

// Precondition: item.episode is set. The show may be absent, so the series id is read from the
// episode; the name then falls back to the episode's title, and the artwork to the still or
// nothing.
SeriesContinueFace seriesContinueFace(const AppLocalizations& l10n, const ContinueItem& item) {
  const Episode& episode = *item.episode;
  const std::optional<QString> backdrop = item.show ? item.show->backdrop : std::nullopt;
  return {.seriesId = episode.seriesId,
          .episodeId = episode.id,
          .name = item.show ? item.show->name : episode.title,
          .seasonEpisode = l10n.seasonEpisode(int(episode.season), int(episode.episode)),
          .line = zvIsolated(episode.title) + u" · " + Fmt::left(l10n, item.remaining()),
          .artwork = episode.still.value_or(backdrop.value_or(QString())),
          .fraction = item.fraction()};
}

QList<HomeTile> seriesPosterTiles(const QList<Show>& shows, const QDateTime& now) {
  QList<HomeTile> tiles;
  tiles.reserve(shows.size());
  for (const Show& show : shows) {
    tiles.append({.key = show.id,
                  .itemId = show.id,
                  .title = show.name,
                  .image = show.cover.value_or(QString()),
                  .rating = show.rating ? QVariant(*show.rating) : QVariant(),
                  .fresh = isNew(show.updatedAt, now)});
  }
  return tiles;
}

QList<PosterListEntry> seriesPosters(const QList<Show>& shows) {
  QList<PosterListEntry> entries;
  entries.reserve(shows.size());
  for (const Show& show : shows) {
    entries.append(
        {.itemId = show.id,
         .title = show.name,
         .poster = textOrNull(show.cover),
         .meta = textOrNull(show.genre),
         .rating = show.rating ? std::optional<float>(float(*show.rating)) : std::nullopt});
  }
  return entries;
}

}  // namespace zelvo
