#pragma once

#include <QList>
#include <chrono>
#include <memory>
#include <utility>

#include "core/time/scheduler.h"
#include "features/common/browse/home_tiles.h"

namespace zelvo {

// Hands new tiles to the home's rails a rail a frame: a burst of changes (the lists read again at
// the end of a sync) then makes one rail's items per frame instead of every rail's in one long
// turn of the UI thread. A rail that changes while nothing waits takes its tiles at once; while
// others wait it takes its place in the line, once, with its latest tiles. The owner goes before
// the rails.
class RailPacer {
 public:
  // The time between two rails: a frame at 60 frames a second.
  static constexpr std::chrono::milliseconds kFrame{16};

  explicit RailPacer(std::shared_ptr<Scheduler> scheduler);

  void show(HomeRailModel& rail, QList<HomeTile> tiles);
  // Counts this frame as taken by other work (the hero's new films): a rail that changes now waits
  // for the next frame.
  void takeFrame();
  // Hands the rails that wait their tiles now, then lines up every rail shown until showFirst().
  void hold();
  // Hands the first `count` rails in the line their tiles now; the others follow a rail a frame.
  void showFirst(qsizetype count);

 private:
  void showNext();
  void scheduleNext();

  std::shared_ptr<Scheduler> scheduler_;
  QList<std::pair<HomeRailModel*, QList<HomeTile>>> waiting_;
  TimerHandle next_;
  bool holding_ = false;
};

}  // namespace zelvo
