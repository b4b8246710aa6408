#include "features/home/rail_pacer.h"

#include <algorithm>

namespace zelvo {

RailPacer::RailPacer(std::shared_ptr<Scheduler> scheduler) : scheduler_(std::move(scheduler)) {}

RailPacer::~RailPacer() {
  QObject::disconnect(frame_);
}

void RailPacer::show(HomeRailModel& rail, QList<HomeTile> tiles) {
  if (!holding_ && !next_.isActive()) {
    rail.show(std::move(tiles));
    scheduleNext();
    return;
  }
  const auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                    [&](const auto& entry) { return entry.first == &rail; });
  if (waiting != waiting_.end()) {
    waiting->second = std::move(tiles);
  } else {
    waiting_.append({&rail, std::move(tiles)});
  }
}

void RailPacer::takeFrame() {
  if (!holding_ && !next_.isActive()) {
    scheduleNext();
  }
}

void RailPacer::hold() {
  showFirst(waiting_.size());
  holding_ = true;
}

void RailPacer::showFirst(qsizetype count) {
  holding_ = false;
  for (; count > 0 && !waiting_.isEmpty(); --count) {
    auto [rail, tiles] = waiting_.takeFirst();
    rail->show(std::move(tiles));
  }
  if (!waiting_.isEmpty() && !next_.isActive()) {
    scheduleNext();
  }
}

void RailPacer::followFrames(QQuickWindow* window) {
  window_ = window;
}

void RailPacer::showNext() {
  QObject::disconnect(frame_);
  if (waiting_.isEmpty()) {
    return;
  }
  auto [rail, tiles] = waiting_.takeFirst();
  rail->show(std::move(tiles));
  scheduleNext();
}

void RailPacer::scheduleNext() {
  if (!window_) {
    next_ = scheduler_->singleShot(kFrame, [this] { showNext(); });
    return;
  }
  next_ = scheduler_->singleShot(kNoFrame, [this] { showNext(); });
  QObject::disconnect(frame_);
  // Emitted on this thread as the frame begins, before its synchronisation: the rail waits for
  // the turn after it.
  frame_ = QObject::connect(window_, &QQuickWindow::afterAnimating, window_, [this] {
    QObject::disconnect(frame_);
    next_ = scheduler_->singleShot(std::chrono::milliseconds(0), [this] { showNext(); });
  });
  window_->update();
}

}  // namespace zelvo
