#include "engine/frame_fit.h"

#include <QEvent>
#include <QMargins>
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
  if (event->type() == QEvent::Expose && window_.isExposed()) {
    window_.removeEventFilter(this);
    fit();
  }
  return QObject::eventFilter(watched, event);
}

void FrameFit::fit() {
  const QMargins frame = window_.frameMargins();
  if (frame.isNull())
    return;
  if (!minimumOuter_.isEmpty())
    window_.setMinimumSize(lessFrame(minimumOuter_, frame));
  window_.resize(lessFrame(outer_.size(), frame));
  window_.setFramePosition(outer_.topLeft());
}

}  // namespace zelvo::engine
