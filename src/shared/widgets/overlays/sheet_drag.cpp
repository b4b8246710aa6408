#include "shared/widgets/overlays/sheet_drag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <algorithm>
#include <cmath>

namespace zelvo {
namespace {

// Samples older than this before the newest one no longer count towards the speed.
constexpr qint64 kVelocityWindow = 100;
// A pointer that rested this long before its last sample is taken to have stopped.
constexpr qint64 kRestBeforeRelease = 40;

}  // namespace

SheetRelease sheetReleaseOf(qreal offset, qreal measuredHeight, qreal velocity) {
  const qreal height =
      measuredHeight > 0 && std::isfinite(measuredHeight) ? measuredHeight : kUnmeasuredSheetHeight;
  return offset > 0.3 * height || velocity > kSheetFlingVelocity ? SheetRelease::dismiss
                                                                 : SheetRelease::snapBack;
}

void DragVelocity::add(qreal y, qint64 milliseconds) {
  samples_.push_back({.y = y, .milliseconds = milliseconds});
  // Only the last window's samples are ever read.
  const auto stale = std::find_if(samples_.begin(), samples_.end(), [&](const Sample& sample) {
    return milliseconds - sample.milliseconds <= kVelocityWindow;
  });
  samples_.erase(samples_.begin(), stale);
}

qreal DragVelocity::velocity() const {
  if (samples_.size() < 2) {
    return 0;
  }
  const Sample& newest = samples_.back();
  const Sample& before = samples_[samples_.size() - 2];
  if (newest.milliseconds - before.milliseconds > kRestBeforeRelease) {
    return 0;
  }
  const Sample& oldest = samples_.front();
  const qint64 span = newest.milliseconds - oldest.milliseconds;
  return span > 0 ? (newest.y - oldest.y) * 1000 / qreal(span) : 0;
}

ZvSheetDragArea::ZvSheetDragArea(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
}

void ZvSheetDragArea::snapBack() {
  setOffset(0);
}

void ZvSheetDragArea::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  pressY_ = event->scenePosition().y();
  velocity_.clear();
  velocity_.add(pressY_, qint64(event->timestamp()));
  event->accept();
}

void ZvSheetDragArea::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) {
    return;
  }
  const qreal y = event->scenePosition().y();
  velocity_.add(y, qint64(event->timestamp()));
  if (!dragging_ && std::abs(y - pressY_) > QGuiApplication::styleHints()->startDragDistance()) {
    // The drag counts from where the press began.
    lastY_ = pressY_;
    setDragging(true);
    setKeepMouseGrab(true);
  }
  if (dragging_) {
    // Each step adds its own distance, so moving up first never stores a debt below 0.
    setOffset(std::max(0.0, offset_ + y - lastY_));
    lastY_ = y;
  }
}

void ZvSheetDragArea::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_) {
    return;
  }
  velocity_.add(event->scenePosition().y(), qint64(event->timestamp()));
  const bool dragged = dragging_;
  pressed_ = false;
  setDragging(false);
  setKeepMouseGrab(false);
  if (!dragged) {
    return;
  }
  if (sheetReleaseOf(offset_, sheetHeight_, velocity_.velocity()) == SheetRelease::dismiss) {
    Q_EMIT dismissRequested();
  } else {
    setOffset(0);
  }
}

void ZvSheetDragArea::mouseUngrabEvent() {
  if (!pressed_) {
    return;
  }
  pressed_ = false;
  setDragging(false);
  setOffset(0);
}

void ZvSheetDragArea::setOffset(qreal offset) {
  if (offset == offset_) {
    return;
  }
  offset_ = offset;
  Q_EMIT offsetChanged();
}

void ZvSheetDragArea::setDragging(bool dragging) {
  if (dragging == dragging_) {
    return;
  }
  dragging_ = dragging;
  Q_EMIT draggingChanged();
}

}  // namespace zelvo
