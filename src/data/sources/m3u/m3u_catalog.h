#pragma once

#include <QByteArray>
#include <QString>

#include "data/models/catalog_records.h"
#include "data/sources/m3u/m3u_parser.h"

namespace zelvo {

// Sorts every entry into a live channel, a movie or an episode of a series, and gathers the
// categories (from the groups) and series (from the episode titles). Ids depend only on the
// entry, so syncing the same playlist again gives every unchanged entry the same id.
CatalogSnapshot buildM3uCatalog(const M3uPlaylist& playlist);

// Parses the UTF-8 bytes of a playlist and builds its catalogue, the same as M3uParser::parse
// followed by buildM3uCatalog; meant to run on a worker thread. Large playlists are read in
// stretches whose parts are read on threads of its own and merged in order. Throws what
// M3uParser::parse throws.
CatalogSnapshot parseM3uCatalog(const QByteArray& bytes);

// The same for a playlist file, read in pieces so that the whole file is never held in memory.
// A file that cannot be read fails with ZelvoFailure(InvalidPlaylistFailure) "Playlist file
// unavailable: " followed by the system's message.
CatalogSnapshot parseM3uCatalogFile(const QString& path);

}  // namespace zelvo
