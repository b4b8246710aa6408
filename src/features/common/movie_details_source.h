#pragma once

#include "core/providers/providers.h"
#include "data/models/catalog_records.h"
#include "features/common/details_source.h"

namespace zelvo {

// A movie's details, for the hero, the movie cards, the movie's page, its related titles and the
// player.
using MovieDetailsSource = DetailsSource<MovieDetails>;
using MovieDetailsRequest = MovieDetailsSource::Request;

// Kept for the life of the container.
extern const Provider<MovieDetailsSource> movieDetailsSourceProvider;

}  // namespace zelvo
