#pragma once

#include <QQuickFramebufferObject>
#include <memory>

#include "features/player/mpv_engine.h"
#include "features/player/video_frame_signal.h"

namespace zelvo {

// The video view's surface on the OpenGL scene graph: libmpv's OpenGL renderer draws each new
// frame into the item's framebuffer on the render thread, where the render context is also made
// and freed. Without a new frame the framebuffer keeps the last one.
class VideoFramebuffer final : public QQuickFramebufferObject {
  Q_OBJECT

 public:
  VideoFramebuffer(MpvVideoSource source, QQuickItem* parent);
  ~VideoFramebuffer() override;

  Renderer* createRenderer() const override;

 private:
  MpvVideoSource source_;
  std::shared_ptr<VideoFrameSignal> frames_;
};

}  // namespace zelvo
