/*
 * Posts redraws to a view's thread; the lock shared by notify() and detach() keeps the item from
 * detaching between the null check and the post.
 */
#include "features/common/video/video_frame_signal.h"

#include <QQuickItem>

namespace zelvo {

VideoFrameSignal::VideoFrameSignal(QQuickItem* item, std::function<void()> redraw)
    : item_(item), redraw_(redraw ? std::move(redraw) : [item] { item->update(); }) {}

void VideoFrameSignal::notify() {
  const std::lock_guard lock(mutex_);
  if (item_ != nullptr) {
    QMetaObject::invokeMethod(item_, redraw_, Qt::QueuedConnection);
  }
}

void VideoFrameSignal::detach() {
  const std::lock_guard lock(mutex_);
  item_ = nullptr;
}

}  // namespace zelvo
