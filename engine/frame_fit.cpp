#include "engine/frame_fit.h"

#include <QEvent>
#include <QPoint>
#include <QWindow>

namespace zelvo::engine {
namespace {

QSize lessFrame(QSize outer, const QMargins& frame) {
  return outer.shrunkBy(frame).expandedTo(QSize(1, 1));
}

}  // namespace

FrameFit::FrameFit(QWindow& window, QRect outer, QSize minimumOuter)
    : window_(window), outer_(outer), minimumOuter_(minimumOuter) {
  window_.setGeometry(outer_);
  if (!minimumOuter_.isEmpty())
    window_.setMinimumSize(minimumOuter_);
  window_.installEventFilter(this);
}

bool FrameFit::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
      if (window_.isVisible())
        follow(window_.frameMargins());
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void FrameFit::follow(const QMargins& frame) {
  if (frame.isNull() || frame == frame_)
    return;
  frame_ = frame;
  if (!minimumOuter_.isEmpty())
    window_.setMinimumSize(lessFrame(minimumOuter_, frame));
  // The first window's place is set once, and only while nothing else has sized it: later the
  // user's moves and sizes stand.
  if (!placed_ && window_.size() == outer_.size()) {
    placed_ = true;
    window_.resize(lessFrame(outer_.size(), frame));
    // The client area is placed inside the frame, as every earlier placement was: asking for the
    // frame's position instead would change the window's gravity hint, which a window manager may
    // read after the move it applies to.
    window_.setPosition(outer_.topLeft() + QPoint(frame.left(), frame.top()));
  }
}

}  // namespace zelvo::engine
