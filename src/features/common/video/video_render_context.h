#pragma once

#include <mpv/render.h>

#include <QImage>
#include <QSize>
#include <memory>

#include "features/common/video/video_frame_signal.h"
#include "features/player/engine/mpv_engine.h"

namespace zelvo {

// One libmpv render context on a player handle, made, used and freed on the scene graph's
// render thread. It keeps the handle alive until the context is freed (libmpv requires the
// context to go first), and the handle decodes video only while the context exists.
class VideoRenderContext {
 public:
  // With OpenGL, on the thread whose OpenGL context is current; null when libmpv refuses (the
  // handle already has a render context, or there is no handle).
  static std::unique_ptr<VideoRenderContext> openGl(const MpvVideoSource& source,
                                                    std::shared_ptr<VideoFrameSignal> frames);
  // Drawn by libmpv's software renderer into images.
  static std::unique_ptr<VideoRenderContext> software(const MpvVideoSource& source,
                                                      std::shared_ptr<VideoFrameSignal> frames);

  VideoRenderContext(const VideoRenderContext&) = delete;
  VideoRenderContext& operator=(const VideoRenderContext&) = delete;
  ~VideoRenderContext();

  // From now on libmpv's "a frame is ready" reaches `frames` only.
  void notifyFramesTo(std::shared_ptr<VideoFrameSignal> frames);
  // Takes libmpv's pending work; true when a new frame waits to be drawn.
  bool takeNewFrame();
  // Draws the current frame over the OpenGL framebuffer `framebuffer` of `size`: its top on the
  // first row, or on the last with `flipY` (a window's framebuffer).
  void drawOpenGl(int framebuffer, QSize size, bool flipY);
  // Draws the current frame over the whole of `image` (Format_RGBX8888).
  void drawSoftware(QImage& image);
  // Tells libmpv that the frame drawn last went on screen: libmpv then paces its next frame by the
  // window's presentation, as it does in a window of its own. Told after every frame drawn with
  // OpenGL that the window presents.
  void reportSwap();

 private:
  VideoRenderContext(MpvVideoSource source, std::shared_ptr<VideoFrameSignal> frames,
                     mpv_render_context* context);
  static std::unique_ptr<VideoRenderContext> make(const MpvVideoSource& source,
                                                  std::shared_ptr<VideoFrameSignal> frames,
                                                  mpv_render_param* parameters);

  MpvVideoSource source_;
  std::shared_ptr<VideoFrameSignal> frames_;
  mpv_render_context* context_;
};

}  // namespace zelvo
