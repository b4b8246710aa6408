#pragma once

#include <QQuickItem>
#include <memory>

#include "features/player/mpv_engine.h"
#include "features/player/video_frame_signal.h"

namespace zelvo {

// The video view's surface on the OpenGL scene graph when the picture covers the whole window:
// libmpv's OpenGL renderer draws straight into the window's framebuffer in the picture's place
// among the scene's items, with no framebuffer of its own and no second pass to show it. The
// window draws a frame when libmpv has a new one or the scene changes. libmpv draws opaque: under
// a fading item the picture shows only at full opacity. The render context lives in the item's
// node, so it is made, used and freed on the render thread.
class VideoWindowSurface final : public QQuickItem {
  Q_OBJECT

 public:
  VideoWindowSurface(MpvVideoSource source, QQuickItem* parent);
  ~VideoWindowSurface() override;

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

 private:
  MpvVideoSource source_;
  std::shared_ptr<VideoFrameSignal> frames_;
};

}  // namespace zelvo
