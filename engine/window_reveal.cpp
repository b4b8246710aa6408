#include "engine/window_reveal.h"

#include <QQuickWindow>
#include <utility>

#include "core/time/startup_trace.h"

namespace zelvo::engine {

WindowReveal::WindowReveal(QQuickWindow& window, Scheduler& scheduler,
                           std::chrono::milliseconds deadline)
    : window_(window), deadline_(scheduler.singleShot(deadline, [this] { revealNow(); })) {
  window_.setOpacity(0);
}

WindowReveal::~WindowReveal() {
  QObject::disconnect(firstFrame_);
  QObject::disconnect(firstSwap_);
  window_.removeEventFilter(this);
}

void WindowReveal::contentReady() {
  if (revealed_ || firstFrame_)
    return;
  firstFrame_ =
      QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_, [this] { revealNow(); });
  firstSwap_ = QObject::connect(
      &window_, &QQuickWindow::frameSwapped, &window_, [this] { swapped_ = true; },
      Qt::DirectConnection);
  window_.installEventFilter(this);
  window_.show();
}

void WindowReveal::revealNow() {
  if (revealed_)
    return;
  revealed_ = true;
  deadline_.cancel();
  QObject::disconnect(firstFrame_);
  QObject::disconnect(firstSwap_);
  window_.removeEventFilter(this);
  // Shown before it turns opaque, so that the platform window exists when the opacity changes:
  // platform layers that hide the window by other means follow that change.
  if (!window_.isVisible())
    window_.show();
  window_.setOpacity(1);
  markStartup("window revealed");
  for (const auto& action : std::exchange(afterReveal_, {}))
    action();
}

bool WindowReveal::eventFilter(QObject*, QEvent*) {
  if (swapped_)
    revealNow();
  return false;
}

void WindowReveal::whenRevealed(std::function<void()> action) {
  if (revealed_)
    action();
  else
    afterReveal_.push_back(std::move(action));
}

}  // namespace zelvo::engine
