#pragma once

#include <functional>
#include <mutex>

class QQuickItem;

namespace zelvo {

// Carries libmpv's "a frame is ready to draw" from its threads to a view item: a queued call on
// the item's thread of `redraw`, the item's update() unless given. The item detaches before it
// goes; later notices then reach nobody.
class VideoFrameSignal {
 public:
  explicit VideoFrameSignal(QQuickItem* item, std::function<void()> redraw = {});

  // Any thread; posts the redraw to the item's thread.
  void notify();
  // The item's thread.
  void detach();

 private:
  std::mutex mutex_;
  QQuickItem* item_;
  std::function<void()> redraw_;
};

}  // namespace zelvo
