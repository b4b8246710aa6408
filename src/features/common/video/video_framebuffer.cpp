#include "features/common/video/video_framebuffer.h"

#include <QOpenGLFramebufferObject>

#include "features/common/video/video_render_context.h"

namespace zelvo {
namespace {

class VideoFramebufferRenderer final : public QQuickFramebufferObject::Renderer {
 public:
  VideoFramebufferRenderer(std::shared_ptr<VideoContextHandover> handover,
                           std::shared_ptr<VideoFrameSignal> frames)
      : lease_(std::move(handover), std::move(frames)) {}

  void render() override {
    QOpenGLFramebufferObject* target = framebufferObject();
    VideoRenderContext* context = lease_.contextOrBlack();
    if (context == nullptr) {
      return;
    }
    // libmpv draws only a new frame; a framebuffer that already holds the current one keeps it.
    const bool newFrame = context->takeNewFrame();
    if (!newFrame && drawnTarget_ == target) {
      return;
    }
    // Qt Quick shows the framebuffer's texture the way OpenGL draws it: libmpv draws unflipped.
    context->drawOpenGl(static_cast<int>(target->handle()), target->size(), false);
    lease_.drew();
    drawnTarget_ = target;
  }

 private:
  VideoContextLease lease_;
  const QOpenGLFramebufferObject* drawnTarget_ = nullptr;  // holds the current frame
};

}  // namespace

VideoFramebuffer::VideoFramebuffer(std::shared_ptr<VideoContextHandover> handover,
                                   QQuickItem* parent)
    : QQuickFramebufferObject(parent),
      handover_(std::move(handover)),
      frames_(std::make_shared<VideoFrameSignal>(this)) {}

VideoFramebuffer::~VideoFramebuffer() {
  frames_->detach();
}

// Runs on the render thread with the OpenGL context current, while the item's thread waits.
QQuickFramebufferObject::Renderer* VideoFramebuffer::createRenderer() const {
  return new VideoFramebufferRenderer(handover_, frames_);
}

}  // namespace zelvo
