#include "features/common/video/video_frame_signal.h"

#include <QQuickItem>

namespace zelvo {

void VideoFrameSignal::notify() {
  const std::lock_guard lock(mutex_);
  if (item_ != nullptr) {
    QMetaObject::invokeMethod(item_, &QQuickItem::update, Qt::QueuedConnection);
  }
}

void VideoFrameSignal::detach() {
  const std::lock_guard lock(mutex_);
  item_ = nullptr;
}

}  // namespace zelvo
