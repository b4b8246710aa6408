/*
 * Turns a run of ends without playback into growing waits, then none; played() between two ends
 * starts the run over.
 */
#include "features/player/engine/live_reopen.h"

#include <array>

namespace zelvo {

using std::chrono::milliseconds;

void LiveReopen::reset() {
  everPlayed_ = false;
  playedSinceLoad_ = false;
  fruitless_ = 0;
}

void LiveReopen::played() {
  everPlayed_ = true;
  playedSinceLoad_ = true;
}

std::optional<milliseconds> LiveReopen::ended() {
  static constexpr std::array<milliseconds, 3> kBackOff{milliseconds{500}, milliseconds{1000},
                                                        milliseconds{2000}};
  if (!everPlayed_) {
    return std::nullopt;
  }
  fruitless_ = playedSinceLoad_ ? 0 : fruitless_ + 1;
  // Cleared here too, so a second end with no played() between counts as fruitless even before
  // loaded() runs.
  playedSinceLoad_ = false;
  if (fruitless_ >= static_cast<int>(kBackOff.size())) {
    return std::nullopt;
  }
  return kBackOff[static_cast<size_t>(fruitless_)];
}

}  // namespace zelvo
