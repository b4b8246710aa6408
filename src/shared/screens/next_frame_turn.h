#pragma once

#include <QMetaObject>
#include <QObject>
#include <QQuickWindow>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/time/scheduler.h"

namespace zelvo {

// Runs work in the turn after a window's next frame has begun, so that the work and the making or
// drawing of that frame never share a turn of the UI thread. The window announces its animations'
// step (afterAnimating) on this thread as a frame begins, after its items are polished and before
// they are drawn (or handed to the render thread): the work runs in the event loop's turn after
// that one. Asking for the work asks the window for a frame. Destroying the turn, or cancel(),
// drops the work that waits.
class NextFrameTurn {
 public:
  explicit NextFrameTurn(std::shared_ptr<Scheduler> scheduler);
  NextFrameTurn(const NextFrameTurn&) = delete;
  NextFrameTurn& operator=(const NextFrameTurn&) = delete;
  ~NextFrameTurn();

  // Runs `work` once, in the turn after `window`'s next frame begins; with a `limit`, at most that
  // long from now should the window begin no frame (a hidden window draws none). Without a window
  // there is no frame to wait for: the work runs once the limit has passed, or at once without
  // one. Replaces the work that waits.
  void schedule(QQuickWindow* window, std::optional<std::chrono::milliseconds> limit,
                std::function<void()> work);
  void cancel();
  // Whether work waits to run.
  bool isPending() const { return work_ != nullptr; }

 private:
  void run();

  std::shared_ptr<Scheduler> scheduler_;
  std::function<void()> work_;
  TimerHandle limit_;
  QMetaObject::Connection frame_;
  // Receives the call posted for the turn after the frame; going, it takes that call with it.
  QObject turnAfter_;
};

}  // namespace zelvo
