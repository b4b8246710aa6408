#pragma once

#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "bench/player_bench_player.h"

// What player_bench measures of one player, in the player's own process. Each measurement throws
// std::runtime_error when a frame it waits for does not come.

namespace zelvo::bench {

using PlayerMaker = std::function<std::unique_ptr<BenchPlayer>()>;

// Milliseconds from open() to the first presented frame of the clip with a `box` box, with a new
// player each time.
std::vector<double> measureOpens(const PlayerMaker& makePlayer, const QUrl& address, BoxColour box,
                                 int count);

// Milliseconds from open() of the other channel to its first presented frame, on one player
// switching between the two live channels.
std::vector<double> measureZaps(const PlayerMaker& makePlayer, const QUrl& first,
                                BoxColour firstBox, const QUrl& second, BoxColour secondBox,
                                int count);

struct CpuFigure {
  double cpuMs = 0;  // the process's processor time, every thread
  int frames = 0;    // frames presented meanwhile
};

// The processor time over `span` of playback, from the clip's first presented frame.
CpuFigure measureCpu(const PlayerMaker& makePlayer, const QUrl& address, BoxColour box,
                     std::chrono::seconds span);

struct MemoryFigure {
  double baselineKb = 0;  // resident with the player's window up, before open()
  double peakKb = 0;      // the highest resident while playing
  int frames = 0;
};

// The process's resident memory, read ten times a second over `span` from open().
MemoryFigure measureMemory(const PlayerMaker& makePlayer, const QUrl& address, BoxColour box,
                           std::chrono::seconds span);

}  // namespace zelvo::bench
