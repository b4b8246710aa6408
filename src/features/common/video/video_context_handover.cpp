/*
 * Passes a render context from one surface of a view to the next and frees it when nobody takes
 * it. A lease takes the context on construction, has one made on drawing if it got none, and gives
 * it back on destruction. The window's signals do the rest, freeing an untaken context and
 * reporting a presented frame to the context that drew it.
 */
#include "features/common/video/video_context_handover.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include "features/common/video/video_render_context.h"

namespace zelvo {

std::shared_ptr<VideoContextHandover> VideoContextHandover::make(MpvVideoSource source,
                                                                 QQuickWindow& window,
                                                                 QObject& watch) {
  std::shared_ptr<VideoContextHandover> made(new VideoContextHandover(std::move(source)));
  // Held weakly, so that the window's connections do not keep the handover alive; each call locks
  // it for its own duration.
  const std::weak_ptr<VideoContextHandover> handover = made;
  const auto onHandover = [handover](void (VideoContextHandover::*method)()) {
    return [handover, method] {
      if (const auto held = handover.lock()) {
        (held.get()->*method)();
      }
    };
  };
  // All come on the render thread, the first two with the OpenGL context current.
  QObject::connect(&window, &QQuickWindow::afterSynchronizing, &watch,
                   onHandover(&VideoContextHandover::freeUntaken), Qt::DirectConnection);
  QObject::connect(&window, &QQuickWindow::sceneGraphInvalidated, &watch,
                   onHandover(&VideoContextHandover::freeUntaken), Qt::DirectConnection);
  QObject::connect(&window, &QQuickWindow::frameSwapped, &watch,
                   onHandover(&VideoContextHandover::reportSwap), Qt::DirectConnection);
  return made;
}

VideoContextHandover::VideoContextHandover(MpvVideoSource source) : source_(std::move(source)) {}

// The last surface to go holds the handover last once its view has let go: that is on the render
// thread, where a context it gave back may be freed.
VideoContextHandover::~VideoContextHandover() = default;

std::unique_ptr<VideoRenderContext> VideoContextHandover::takeGiven(
    std::shared_ptr<VideoFrameSignal> frames) {
  if (given_) {
    given_->notifyFramesTo(std::move(frames));
  }
  // The move leaves given_ null, so freeUntaken() finds nothing to free at the end of the pass.
  return std::move(given_);
}

std::unique_ptr<VideoRenderContext> VideoContextHandover::makeNew(
    std::shared_ptr<VideoFrameSignal> frames) const {
  return VideoRenderContext::openGl(source_, std::move(frames));
}

void VideoContextHandover::giveBack(std::unique_ptr<VideoRenderContext> context) {
  given_ = std::move(context);
}

void VideoContextHandover::freeUntaken() {
  // Otherwise the next swap would be reported to a freed context.
  if (drawn_ == given_.get()) {
    drawn_ = nullptr;
  }
  given_.reset();
}

void VideoContextHandover::reportSwap() {
  if (drawn_ != nullptr) {
    drawn_->reportSwap();
    drawn_ = nullptr;
  }
}

VideoContextLease::VideoContextLease(std::shared_ptr<VideoContextHandover> handover,
                                     std::shared_ptr<VideoFrameSignal> frames)
    : handover_(std::move(handover)),
      frames_(std::move(frames)),
      context_(handover_->takeGiven(frames_)) {}

VideoContextLease::~VideoContextLease() {
  // A lease that never got a context gives nothing back, which would overwrite one already
  // waiting.
  if (context_) {
    handover_->giveBack(std::move(context_));
  }
}

VideoRenderContext* VideoContextLease::contextOrBlack() {
  if (!context_) {
    context_ = handover_->makeNew(frames_);
  }
  if (!context_) {
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    // The new frame brings another try at making the context; without a handle, trying again would
    // be useless.
    if (handover_->hasVideo()) {
      frames_->notify();
    }
  }
  return context_.get();
}

}  // namespace zelvo
