#include "features/common/video/video_window_surface.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRenderNode>

#include "features/common/video/video_render_context.h"

namespace zelvo {
namespace {

// Draws the current frame over the whole of the framebuffer being drawn, which the surface covers.
class VideoWindowNode final : public QSGRenderNode {
 public:
  VideoWindowNode(std::shared_ptr<VideoContextHandover> handover,
                  std::shared_ptr<VideoFrameSignal> frames)
      : lease_(std::move(handover), std::move(frames)) {}

  // The item's thread, while the render thread waits.
  void synchronize(QSizeF itemSize, QSize framebufferSize) {
    itemSize_ = itemSize;
    framebufferSize_ = framebufferSize;
  }

  void render(const RenderState* /*state*/) override {
    // libmpv draws opaque: under a fading item the picture shows once it is whole, and goes at
    // once.
    if (inheritedOpacity() < 1) {
      return;
    }
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    // libmpv draws with its own state; the scene's depth and stencil tests must not cut it.
    gl->glDisable(GL_DEPTH_TEST);
    gl->glDisable(GL_STENCIL_TEST);
    gl->glDisable(GL_SCISSOR_TEST);
    gl->glDisable(GL_BLEND);
    VideoRenderContext* context = lease_.contextOrBlack();
    if (context == nullptr) {
      return;
    }
    // The window's framebuffer is drawn afresh each frame: libmpv draws its latest frame, new or
    // not, bottom row first as a window's framebuffer holds it.
    context->takeNewFrame();
    GLint framebuffer = 0;
    gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    context->drawOpenGl(framebuffer, framebufferSize_, true);
    lease_.drew();
  }

  StateFlags changedStates() const override {
    return DepthState | StencilState | ScissorState | ColorState | BlendState | CullState |
           ViewportState | RenderTargetState;
  }

  RenderingFlags flags() const override { return BoundedRectRendering | OpaqueRendering; }

  QRectF rect() const override { return QRectF(QPointF(), itemSize_); }

 private:
  VideoContextLease lease_;
  QSizeF itemSize_;
  QSize framebufferSize_;
};

}  // namespace

VideoWindowSurface::VideoWindowSurface(std::shared_ptr<VideoContextHandover> handover,
                                       QQuickItem* parent)
    : QQuickItem(parent),
      handover_(std::move(handover)),
      redraw_(*this),
      frames_(std::make_shared<VideoFrameSignal>(this, [this] { redraw_.request(); })) {
  setFlag(ItemHasContents);
}

VideoWindowSurface::~VideoWindowSurface() {
  frames_->detach();
}

QSGNode* VideoWindowSurface::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
  auto* node = static_cast<VideoWindowNode*>(oldNode);
  if (node == nullptr) {
    node = new VideoWindowNode(handover_, frames_);
  }
  const QQuickWindow* shown = window();
  node->synchronize(size(), shown->size() * shown->effectiveDevicePixelRatio());
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

}  // namespace zelvo
