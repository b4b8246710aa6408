#pragma once

#include <QList>
#include <QPointer>
#include <QQuickWindow>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "core/time/scheduler.h"
#include "features/common/browse/home_tiles.h"
#include "shared/screens/next_frame_turn.h"

namespace zelvo {

// Hands new tiles to the home's rails a rail a frame: a burst of changes (the lists read again at
// the end of a sync) then makes one rail's items per frame instead of every rail's in one long
// turn of the UI thread. A rail that changes while nothing waits takes its tiles at once; while
// others wait it takes its place in the line, once, with its latest tiles; one given the tiles it
// shows, and not in the line, takes no turn. A rail takes at most kNewTilesAtOnce tiles it did not
// show in one turn, from its start, and the rest in the frames after, before the next rail: a rail
// filled anew makes a few items a frame. Parts of the page that are no rail (the hero's pictures)
// take a turn of their own in the same way, before the rails that wait. The owner goes before the
// rails.
//
// Following a window, the next rail takes its tiles in the turn after the window's next frame has
// begun (and been synchronised), so that making a rail's items and drawing a frame never share a
// turn; a window that draws no frame (hidden) is waited for kNoFrame at most. Without one, the
// next rail follows kFrame after the last.
class RailPacer {
 public:
  // The time between two rails: a frame at 60 frames a second.
  static constexpr std::chrono::milliseconds kFrame{16};
  // The longest wait for a followed window's next frame.
  static constexpr std::chrono::milliseconds kNoFrame{100};
  // The most tiles new to a rail it takes in one turn while paced.
  static constexpr qsizetype kNewTilesAtOnce = 5;

  explicit RailPacer(std::shared_ptr<Scheduler> scheduler);
  RailPacer(const RailPacer&) = delete;
  RailPacer& operator=(const RailPacer&) = delete;
  ~RailPacer();

  void show(HomeRailModel& rail, QList<HomeTile> tiles);
  // Counts this frame as taken by other work (the hero's new films): a rail that changes now waits
  // for the next frame.
  void takeFrame();
  // Runs `part` in a turn of its own after the last part lined up, before the rails that wait.
  void showPart(std::function<void()> part);
  // Hands the rails that wait their tiles now, then lines up every rail shown until showFirst().
  void hold();
  // Hands the rails among `rails` that wait their tiles now; the others follow a rail a frame.
  void showFirst(const QList<const HomeRailModel*>& rails);
  // Paces by `window`'s frames from the next rail on; none paces by the timer.
  void followFrames(QQuickWindow* window);

 private:
  // Gives `rail` its tiles, or the first part of them and lines up the rest first.
  void hand(HomeRailModel& rail, QList<HomeTile> tiles);
  // Stops holding and gives the waiting rails `chosen` picks their tiles now; the others keep
  // their places in the line.
  void handNow(const std::function<bool(const HomeRailModel*)>& chosen);
  void showNext();
  void scheduleNext();

  QList<std::function<void()>> parts_;
  QList<std::pair<HomeRailModel*, QList<HomeTile>>> waiting_;
  // The next turn, paced by the followed window's frames, or by kFrame without one.
  NextFrameTurn nextFrame_;
  QPointer<QQuickWindow> window_;
  bool holding_ = false;
};

}  // namespace zelvo
