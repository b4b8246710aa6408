#pragma once

#include <QObject>
#include <QQuickWindow>
#include <memory>

#include "features/common/video/video_frame_signal.h"
#include "features/player/engine/mpv_engine.h"

namespace zelvo {

class VideoRenderContext;

// Hands a view's OpenGL render context from the surface that goes to the one that comes, so that
// moving between drawing into the window and into a framebuffer of its own leaves libmpv's video
// as it is: a new render context would make libmpv drop the video and select it again, which
// loses a paused picture and reads as the end of a paused stream. Surfaces take and give on the
// render thread while the scene graph synchronises; a context given back that no surface took in
// the same pass is freed once the pass ends, or when the scene graph goes. Once the window has
// presented a frame a surface drew into, the handover tells libmpv so (VideoRenderContext::
// reportSwap).
class VideoContextHandover {
 public:
  // On the item's thread; `watch` holds the window's connections and goes before the handover.
  static std::shared_ptr<VideoContextHandover> make(MpvVideoSource source, QQuickWindow& window,
                                                    QObject& watch);

  VideoContextHandover(const VideoContextHandover&) = delete;
  VideoContextHandover& operator=(const VideoContextHandover&) = delete;
  ~VideoContextHandover();

  // The context given back in this pass, now telling `frames` of new frames; null when none was.
  // The render thread, while the scene graph synchronises.
  std::unique_ptr<VideoRenderContext> takeGiven(std::shared_ptr<VideoFrameSignal> frames);
  // A new context; null when libmpv refuses. The render thread, with the OpenGL context current,
  // while drawing: libmpv's calls that make it may wait for the player's core.
  std::unique_ptr<VideoRenderContext> makeNew(std::shared_ptr<VideoFrameSignal> frames) const;
  // Whether a context can be made at all; one refused meanwhile may be tried again.
  bool hasVideo() const { return source_.handle != nullptr; }
  // The render thread, with the OpenGL context current.
  void giveBack(std::unique_ptr<VideoRenderContext> context);
  // `context` drew into the frame the window presents next; the render thread.
  void drew(VideoRenderContext& context) { drawn_ = &context; }

 private:
  explicit VideoContextHandover(MpvVideoSource source);
  void freeUntaken();
  void reportSwap();

  MpvVideoSource source_;
  std::unique_ptr<VideoRenderContext> given_;
  VideoRenderContext* drawn_ = nullptr;  // drew since the window last presented a frame
};

// An OpenGL surface's hold on its view's render context, on the render thread: the context given
// back is taken when the lease is made (while the scene graph synchronises, when a surface that
// went may have given it back), a new one is made when first drawn without, and it is given back
// when the lease goes.
class VideoContextLease {
 public:
  VideoContextLease(std::shared_ptr<VideoContextHandover> handover,
                    std::shared_ptr<VideoFrameSignal> frames);
  VideoContextLease(const VideoContextLease&) = delete;
  VideoContextLease& operator=(const VideoContextLease&) = delete;
  ~VideoContextLease();

  // The context to draw with, asked for again when libmpv refused it so far. While libmpv refuses
  // it (the handle's context belongs to a view still letting go of it) the framebuffer bound now
  // is cleared black, another frame is asked for when the engine has video, and this is null.
  // With the OpenGL context current, while drawing.
  VideoRenderContext* contextOrBlack();
  // The context drew into the frame being made; the render thread.
  void drew() { handover_->drew(*context_); }

 private:
  std::shared_ptr<VideoContextHandover> handover_;
  std::shared_ptr<VideoFrameSignal> frames_;
  std::unique_ptr<VideoRenderContext> context_;
};

}  // namespace zelvo
