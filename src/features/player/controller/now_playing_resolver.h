#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "core/providers/providers.h"
#include "data/db/rows.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/epg_repository.h"
#include "features/player/controller/now_playing.h"
#include "features/player/controller/play_target.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

class LibraryRepository;
class Scheduler;

// How long a movie's load waits for its details (genre and backdrop) before it plays without.
inline constexpr std::chrono::milliseconds kMovieDetailsLimit{6'000};

// The services that resolving a target reads. Shared, so that a resolution under way keeps what it
// uses whatever happens to the screen that started it; the container itself is read only before
// the first wait.
struct PlaySources {
  Providers* providers;
  std::shared_ptr<CatalogRepository> catalog;
  std::shared_ptr<EpgRepository> epg;
  std::shared_ptr<LibraryRepository> library;
  std::shared_ptr<Scheduler> scheduler;

  static PlaySources of(Providers& providers);
};

// A target made ready to play: what to show, what to open and where to start.
struct ResolvedPlay {
  std::shared_ptr<const NowPlaying> nowPlaying;
  ResolvedStream stream;
  std::optional<std::chrono::milliseconds> resumeAt;  // movies and episodes in progress
  // The length stored with a movie's or an episode's progress; zero when none is stored.
  std::chrono::milliseconds storedLength{0};
};

// Resolves a target for the account (the empty text when none is active):
// - live: the channel, its category's name and its guide pair; the artwork is the current
//   programme's picture;
// - movie: the movie row, and its details when they come within kMovieDetailsLimit (a failure or a
//   late answer plays without genre and backdrop); artwork the details' backdrop, else the poster;
// - episode: the series details, the episode and its neighbours in season and episode order;
//   artwork the episode's still, else the series' backdrop, else its cover.
// A missing series, episode, movie or channel fails with InvalidPlaylistFailure ("Series not
// found", "Episode not found", "Movie not found", "Channel not found"); other failures pass on.
QCoro::Task<ResolvedPlay> resolvePlay(PlaySources sources, PlayTargetPtr target, QString accountId);

// The channel's current and next programme; none when the guide has nothing near now.
QCoro::Task<std::optional<NowNext>> guideOf(std::shared_ptr<EpgRepository> epg, QString accountId,
                                            Channel channel);

}  // namespace zelvo
