#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

namespace zelvo {

// Has the window draw the video's next frame without Qt's wait. An item's update() has its window
// draw a few milliseconds later (QWindow::requestUpdate leaves the event loop that idle time),
// which the picture cannot spare when drawing a frame takes most of a frame's time: libmpv then
// drops frames. Where the scene graph draws on the item's thread (the basic render loop), the
// window is shown and nothing but the video drew since the last frame, the window draws at once,
// as when it is exposed. Otherwise (a render thread draws, or other items are changing, whose
// frames the video's then joins) the item asks for an update like any other.
class VideoWindowRedraw {
 public:
  explicit VideoWindowRedraw(QQuickItem& item);
  VideoWindowRedraw(const VideoWindowRedraw&) = delete;
  VideoWindowRedraw& operator=(const VideoWindowRedraw&) = delete;
  ~VideoWindowRedraw();

  // The item's thread.
  void request();

 private:
  void watch(QQuickWindow* window);
  void onFrameSwapped();

  QQuickItem& item_;
  QPointer<QQuickWindow> window_;
  std::unique_ptr<QObject> windowWatch_;  // the context of the window's watcher
  bool drawsOnItemThread_ = false;        // a frame was seen swapped on the item's thread
  bool drawing_ = false;                  // the window draws the video's frame now
  bool updateAsked_ = false;              // the window's next frame is the one the item asked for
  bool othersDrew_ = false;               // frames of other items came since the last request
};

}  // namespace zelvo
