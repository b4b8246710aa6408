#pragma once

#include <QQuickItem>
#include <memory>

#include "features/common/video/video_context_handover.h"
#include "features/common/video/video_frame_signal.h"
#include "features/common/video/video_window_redraw.h"

namespace zelvo {

// The video view's surface on the OpenGL scene graph when the picture covers the whole window:
// libmpv's OpenGL renderer draws straight into the window's framebuffer in the picture's place
// among the scene's items, with no framebuffer of its own and no second pass to show it. The
// window draws a frame when libmpv has a new one (at once where it can: VideoWindowRedraw) or the
// scene changes. libmpv draws opaque: under a fading item the picture shows only at full opacity.
// The item's node takes the render context from the view's handover on the render thread, and
// gives it back when it goes.
class VideoWindowSurface final : public QQuickItem {
  Q_OBJECT

 public:
  VideoWindowSurface(std::shared_ptr<VideoContextHandover> handover, QQuickItem* parent);
  ~VideoWindowSurface() override;

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

 private:
  std::shared_ptr<VideoContextHandover> handover_;
  VideoWindowRedraw redraw_;
  std::shared_ptr<VideoFrameSignal> frames_;
};

}  // namespace zelvo
