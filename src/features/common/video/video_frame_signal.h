#pragma once

#include <mutex>

class QQuickItem;

namespace zelvo {

// Carries libmpv's "a frame is ready to draw" from its threads to a view item as a queued
// update. The item detaches before it goes; later notices then reach nobody.
class VideoFrameSignal {
 public:
  explicit VideoFrameSignal(QQuickItem* item) : item_(item) {}

  // Any thread; posts the item's update to the item's thread.
  void notify();
  // The item's thread.
  void detach();

 private:
  std::mutex mutex_;
  QQuickItem* item_;
};

}  // namespace zelvo
