#pragma once

#include "core/providers/providers.h"
#include "data/models/catalog_records.h"
#include "features/common/details_source.h"

namespace zelvo {

// A series' details (its seasons and episodes), for the series' page and the player.
using SeriesDetailsSource = DetailsSource<SeriesDetails>;
using SeriesDetailsRequest = SeriesDetailsSource::Request;

// Kept for the life of the container.
extern const Provider<SeriesDetailsSource> seriesDetailsSourceProvider;

}  // namespace zelvo
