#pragma once

#include <QString>
#include <optional>

#include "data/db/companions.h"
#include "data/models/catalog_records.h"

namespace zelvo {

// How catalogue records become rows of an account: the one translation that syncs and details
// share, so a stored row reads the same whichever wrote it.

// None for an absent text.
std::optional<QString> optionalText(const Utf8Text& text);

CategoriesCompanion categoryRow(const QString& accountId, ContentKind kind,
                                const CatalogCategory& category);
ChannelsCompanion channelRow(const QString& accountId, const CatalogChannel& channel);
MoviesCompanion movieRow(const QString& accountId, const CatalogMovie& movie);
SeriesTableCompanion seriesRow(const QString& accountId, const CatalogSeries& series);
EpisodesCompanion episodeRow(const QString& accountId, const CatalogEpisode& episode);

}  // namespace zelvo
