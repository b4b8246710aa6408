#pragma once

#include <QByteArray>

#include "data/models/catalog_records.h"
#include "data/sources/m3u/m3u_parser.h"

namespace zelvo {

// Sorts every entry into a live channel, a movie or an episode of a series, and gathers the
// categories (from the groups) and series (from the episode titles). Ids depend only on the
// entry, so syncing the same playlist again gives every unchanged entry the same id.
CatalogSnapshot buildM3uCatalog(const M3uPlaylist& playlist);

// Parses the UTF-8 bytes of a playlist and builds its catalogue; meant to run on a worker thread.
// Throws what M3uParser::parse throws.
CatalogSnapshot parseM3uCatalog(const QByteArray& bytes);

}  // namespace zelvo
