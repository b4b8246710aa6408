#pragma once

#include <QQuickItem>
#include <memory>

#include "features/common/video/video_frame_signal.h"
#include "features/player/engine/mpv_engine.h"

namespace zelvo {

// The video view's surface where the picture is copied through the CPU (the software scene graph,
// or hardware decoding switched off): libmpv's software renderer draws each new frame into an
// image at the item's pixel size, shown as a texture. The render context lives in the item's
// node, so it is made, used and freed on the render thread.
class VideoSoftwareSurface final : public QQuickItem {
  Q_OBJECT

 public:
  VideoSoftwareSurface(MpvVideoSource source, QQuickItem* parent);
  ~VideoSoftwareSurface() override;

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

 private:
  MpvVideoSource source_;
  std::shared_ptr<VideoFrameSignal> frames_;
};

}  // namespace zelvo
