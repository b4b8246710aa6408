#include "features/common/video/video_software_surface.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <cmath>

#include "features/common/video/video_render_context.h"

namespace zelvo {
namespace {

// The surface's picture: the render context and the image it draws into.
class VideoSoftwareNode final : public QSGSimpleTextureNode {
 public:
  VideoSoftwareNode() {
    setOwnsTexture(true);
    setFiltering(QSGTexture::Linear);
  }

  // Makes the render context unless it has one; while libmpv refuses it (the handle's context
  // still belongs to a view letting go of it) another frame is asked for, to try again.
  void attach(const MpvVideoSource& source, const std::shared_ptr<VideoFrameSignal>& frames) {
    if (!context_) {
      context_ = VideoRenderContext::software(source, frames);
    }
    if (!context_ && source.handle) {
      frames->notify();
    }
  }

  // Draws the current frame when there is a new one or the size changed; true when it did.
  bool draw(QSize pixels) {
    const bool newFrame = context_ && context_->takeNewFrame();
    if (!newFrame && image_.size() == pixels) {
      return false;
    }
    if (image_.size() != pixels) {
      image_ = QImage(pixels, QImage::Format_RGBX8888);
      image_.fill(Qt::black);
    }
    if (context_) {
      context_->drawSoftware(image_);
    }
    return true;
  }

  const QImage& image() const { return image_; }

 private:
  std::unique_ptr<VideoRenderContext> context_;
  QImage image_;
};

}  // namespace

VideoSoftwareSurface::VideoSoftwareSurface(MpvVideoSource source, QQuickItem* parent)
    : QQuickItem(parent),
      source_(std::move(source)),
      frames_(std::make_shared<VideoFrameSignal>(this)) {
  setFlag(ItemHasContents);
}

VideoSoftwareSurface::~VideoSoftwareSurface() {
  frames_->detach();
}

QSGNode* VideoSoftwareSurface::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
  auto* node = static_cast<VideoSoftwareNode*>(oldNode);
  if (node == nullptr) {
    node = new VideoSoftwareNode();
  }
  node->attach(source_, frames_);
  const qreal ratio = window()->effectiveDevicePixelRatio();
  // At least one pixel, so that the node always has a texture, also while the surface is empty.
  const QSize pixels = QSize(static_cast<int>(std::ceil(width() * ratio)),
                             static_cast<int>(std::ceil(height() * ratio)))
                           .expandedTo(QSize(1, 1));
  if (node->draw(pixels)) {
    node->setTexture(window()->createTextureFromImage(node->image()));
  }
  node->setRect(boundingRect());
  return node;
}

}  // namespace zelvo
