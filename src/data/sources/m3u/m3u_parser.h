#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

#include "data/models/catalog_records.h"
#include "data/sources/m3u/m3u_line_fields.h"

namespace zelvo {

// One playable line of a playlist.
struct M3uEntry {
  QString title;             // empty only when the entry's tvg-name attribute is present but empty
  QString url;               // as written, without the "|" header suffix
  M3uAttributes attributes;  // of the entry's #EXTINF line; empty without one
  std::optional<QString> group;       // group-title or the current #EXTGRP group; never empty
  std::optional<HeaderList> headers;  // never an empty list
  friend bool operator==(const M3uEntry&, const M3uEntry&) = default;
};

struct M3uPlaylist {
  QList<M3uEntry> entries;  // in file order
  QList<QString> epgUrls;   // guide addresses of the #EXTM3U lines, duplicates included
  friend bool operator==(const M3uPlaylist&, const M3uPlaylist&) = default;
};

class M3uParser {
 public:
  // Reads a playlist from its UTF-8 bytes, line by line; malformed sequences read as U+FFFD.
  // Throws ZelvoFailure(InvalidPlaylistFailure) for an empty text ("Empty playlist"), an HTML
  // page or JSON object ("Not an M3U playlist") and a text without any address ("No channels
  // found").
  static M3uPlaylist parse(QByteArrayView utf8);
};

// Where the attributes of an #EXTINF line begin: after the duration that follows its ":".
qsizetype m3uAttributesStart(QByteArrayView infoLine);

// The last non-empty segment of an address's path, decoded; none when it does not parse.
std::optional<QString> m3uNameFromUrl(const QString& url);

}  // namespace zelvo
