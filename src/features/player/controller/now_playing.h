#pragma once

#include <QString>
#include <optional>

#include "data/db/rows.h"
#include "data/models/catalog_records.h"
#include "data/repositories/epg_repository.h"
#include "features/player/controller/play_target.h"

namespace zelvo {

// What the player shows about the item that plays. Immutable; a guide refresh makes a copy with
// withGuide.
struct NowPlaying {
  PlayTargetPtr target;
  QString title;                           // channel, movie or series name
  std::optional<QString> genre;            // movie or series genre
  std::optional<qint64> year;              // movie or series year
  std::optional<QString> artwork;          // picture address (see NowPlayingResolver)
  std::optional<Channel> channel;          // live only
  std::optional<QString> categoryName;     // live only: the channel's category
  std::optional<CatalogEpisode> episode;   // episode only
  std::optional<CatalogEpisode> previous;  // episode only: the one before, by season and number
  std::optional<CatalogEpisode> next;      // episode only: the one after
  std::optional<NowNext> guide;            // live only: the channel's current and next programme

  NowPlaying withGuide(std::optional<NowNext> replacement) const {
    NowPlaying copy = *this;
    copy.guide = std::move(replacement);
    return copy;
  }
};

}  // namespace zelvo
