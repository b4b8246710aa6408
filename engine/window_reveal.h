#pragma once

#include <QMetaObject>
#include <chrono>
#include <functional>
#include <vector>

#include "core/time/scheduler.h"

class QQuickWindow;

namespace zelvo::engine {

// Shows the program's window to the user exactly once, at the first of:
//   - its first presented frame, once content was set (contentReady()),
//   - `deadline` after the reveal was made (with the window), so that a window that never draws
//     still appears instead of leaving an invisible process behind,
//   - a request to bring the window forward (revealNow()).
//
// Until then the window is not mapped, and from contentReady() on it is mapped fully transparent:
// Qt only draws a window that is shown, so the first frame is drawn behind opacity 0. Revealing
// shows the window if it is not shown yet and makes it opaque.
class WindowReveal {
 public:
  static constexpr std::chrono::milliseconds kDeadline{3000};

  WindowReveal(QQuickWindow& window, Scheduler& scheduler,
               std::chrono::milliseconds deadline = kDeadline);
  ~WindowReveal();

  WindowReveal(const WindowReveal&) = delete;
  WindowReveal& operator=(const WindowReveal&) = delete;

  // The window has something to draw: it is shown transparent and revealed at its first frame.
  void contentReady();
  void revealNow();
  // Runs `action` once the window is revealed (at once when it is already).
  void whenRevealed(std::function<void()> action);

  bool revealed() const { return revealed_; }

 private:
  QQuickWindow& window_;
  TimerHandle deadline_;
  QMetaObject::Connection firstFrame_;
  bool revealed_ = false;
  std::vector<std::function<void()>> afterReveal_;
};

}  // namespace zelvo::engine
