#pragma once

#include <QQuickFramebufferObject>
#include <memory>

#include "features/common/video/video_context_handover.h"
#include "features/common/video/video_frame_signal.h"

namespace zelvo {

// The video view's surface on the OpenGL scene graph: libmpv's OpenGL renderer draws each new
// frame into the item's framebuffer on the render thread, with the render context it takes from
// the view's handover there and gives back when it goes. Without a new frame the framebuffer
// keeps the last one.
class VideoFramebuffer final : public QQuickFramebufferObject {
  Q_OBJECT

 public:
  VideoFramebuffer(std::shared_ptr<VideoContextHandover> handover, QQuickItem* parent);
  ~VideoFramebuffer() override;

  Renderer* createRenderer() const override;

 private:
  std::shared_ptr<VideoContextHandover> handover_;
  std::shared_ptr<VideoFrameSignal> frames_;
};

}  // namespace zelvo
