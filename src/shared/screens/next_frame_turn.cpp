/*
 * Holds one piece of work until a window's frame or a time limit releases it, whichever comes
 * first. schedule() arms both triggers, and both end in run(). cancel() undoes whichever stage the
 * wait has reached.
 */
#include "shared/screens/next_frame_turn.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace zelvo {

NextFrameTurn::NextFrameTurn(std::shared_ptr<Scheduler> scheduler)
    : scheduler_(std::move(scheduler)) {}

NextFrameTurn::~NextFrameTurn() {
  cancel();
}

void NextFrameTurn::schedule(QQuickWindow* window, std::optional<std::chrono::milliseconds> limit,
                             std::function<void()> work) {
  cancel();
  work_ = std::move(work);
  if (!window && !limit) {
    run();
    return;
  }
  if (limit) {
    limit_ = scheduler_->singleShot(*limit, [this] { run(); });
  }
  if (!window) {
    return;
  }
  frame_ = QObject::connect(window, &QQuickWindow::afterAnimating, &turnAfter_, [this] {
    QObject::disconnect(frame_);
    // The frame has come, so the limit must not run the work before the posted call does.
    limit_.cancel();
    QMetaObject::invokeMethod(
        &turnAfter_, [this] { run(); }, Qt::QueuedConnection);
  });
  window->update();
}

void NextFrameTurn::cancel() {
  QObject::disconnect(frame_);
  limit_.cancel();
  // After the frame signal only the posted call is left, so dropping the connection and the timer
  // alone would not stop it.
  QCoreApplication::removePostedEvents(&turnAfter_, QEvent::MetaCall);
  work_ = nullptr;
}

void NextFrameTurn::run() {
  // Taken out first because cancel() clears work_; with the state empty before the call, the work
  // may itself schedule again.
  std::function<void()> work = std::exchange(work_, nullptr);
  cancel();
  work();
}

}  // namespace zelvo
