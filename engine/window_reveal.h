#pragma once

#include <QMetaObject>
#include <QObject>
#include <atomic>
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
//
// Where the scene graph draws on a thread of its own, the window's thread may handle other events
// of the window before it hears of the swap (the window system's second exposure draws the whole
// frame again): the first event the window meets after its first swap reveals it, before that
// event is handled.
class WindowReveal : private QObject {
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
  bool eventFilter(QObject* watched, QEvent* event) override;

  QQuickWindow& window_;
  TimerHandle deadline_;
  QMetaObject::Connection firstFrame_;
  QMetaObject::Connection firstSwap_;
  // Set on the scene graph's thread when the first frame is swapped.
  std::atomic_bool swapped_ = false;
  bool revealed_ = false;
  std::vector<std::function<void()>> afterReveal_;
};

}  // namespace zelvo::engine
