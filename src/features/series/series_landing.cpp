/*
 * Composes the series landing from lists that are already loaded, without queries or state of its
 * own. seriesLanding() first drops continue items that have no episode, then picks the featured
 * series from what is left or from the popular list, looks up the episode to resume for it, and
 * finally fills the genre tiles. The filter has to come first, because later steps dereference
 * item.episode without a check.
 */
#include "features/series/series_landing.h"

#include <algorithm>

namespace zelvo {
namespace {

QList<ContinueItem> episodesOf(const QList<ContinueItem>& items) {
  QList<ContinueItem> episodes;
  std::copy_if(items.begin(), items.end(), std::back_inserter(episodes),
               [](const ContinueItem& item) { return item.episode.has_value(); });
  return episodes;
}

std::optional<Show> featuredOf(const QList<ContinueItem>& episodes, const QList<Show>& popular) {
  // Just the first item counts: if it lacks its show, the first popular series is taken, even when
  // a second item has one.
  if (!episodes.isEmpty() && episodes.first().show) {
    return episodes.first().show;
  }
  return popular.isEmpty() ? std::nullopt : std::optional(popular.first());
}

// Each category's image: the backdrop of its first popular series that has one.
QHash<QString, QString> genreImages(const QList<Show>& popular) {
  QHash<QString, QString> images;
  for (const Show& show : popular) {
    // The first backdrop found for a category is kept, so the order of `popular` decides which
    // series gives the picture.
    if (show.categoryId && show.backdrop && !images.contains(*show.categoryId)) {
      images.insert(*show.categoryId, *show.backdrop);
    }
  }
  return images;
}

}  // namespace

SeriesLanding seriesLanding(const QList<ContinueItem>& continueItems, const QList<Show>& popular,
                            const QList<MediaCategory>& categories,
                            const QHash<QString, qint64>& counts) {
  SeriesLanding landing{.continueItems = episodesOf(continueItems),
                        .featured = std::nullopt,
                        .featuredContinue = std::nullopt,
                        .genres = {}};
  landing.featured = featuredOf(landing.continueItems, popular);
  if (landing.featured) {
    // The search runs for a popular pick too: that series may have an episode to resume further
    // down the list.
    const auto of = std::find_if(
        landing.continueItems.cbegin(), landing.continueItems.cend(),
        [&](const ContinueItem& item) { return item.episode->seriesId == landing.featured->id; });
    if (of != landing.continueItems.cend()) {
      landing.featuredContinue = *of;
    }
  }
  const QHash<QString, QString> images = genreImages(popular);
  for (const MediaCategory& category : categories) {
    const qint64 count = counts.value(category.id, 0);
    // Categories without series are skipped before the limit is tested, so they use up no place:
    // with counts 0, 4 and 2, the second and third categories become the first two tiles.
    if (count <= 0) {
      continue;
    }
    if (landing.genres.size() == kMaxSeriesGenres) {
      break;
    }
    const auto image = images.constFind(category.id);
    landing.genres.append({.categoryId = category.id,
                           .name = category.name,
                           .count = count,
                           .image = image == images.cend() ? std::nullopt : std::optional(*image)});
  }
  return landing;
}

}  // namespace zelvo
