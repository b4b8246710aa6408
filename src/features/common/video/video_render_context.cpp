/*
 * Makes a libmpv render context on a player handle, with either the OpenGL or the software
 * renderer, and passes frames from it to a target the caller supplies. Both factories only build a
 * parameter list; make() creates the context, registers the frame callback and then switches the
 * handle's video on. After that a notification leads the surface to take libmpv's pending work and
 * draw. Destruction turns video off before it frees the context, while the source and the frame
 * signal are still held.
 */
#include "features/common/video/video_render_context.h"

#include <mpv/render_gl.h>

#include <QGuiApplication>
#include <QOpenGLContext>
#include <vector>

namespace zelvo {
namespace {

// libmpv looks up its OpenGL functions through this while the context is created, so the lookup
// depends on the OpenGL context current on the calling thread; with none current each name
// resolves to null.
void* openGlFunction(void* /*unused*/, const char* name) {
  const QOpenGLContext* context = QOpenGLContext::currentContext();
  return context != nullptr ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

// libmpv holds the signal as a bare pointer, so the signal must stay alive for as long as it is
// registered; frames_ sees to that.
void onFrameReady(void* frames) {
  static_cast<VideoFrameSignal*>(frames)->notify();
}

void setAsync(const MpvVideoSource& source, const char* name, const char* value) {
  setMpvTextAsync(*source.api, source.handle.get(), name, value);
}

}  // namespace

std::unique_ptr<VideoRenderContext> VideoRenderContext::openGl(
    const MpvVideoSource& source, std::shared_ptr<VideoFrameSignal> frames) {
  // A writable array, because mpv_render_param takes a non-const pointer, which a string literal
  // does not convert to.
  char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
  mpv_opengl_init_params init{.get_proc_address = &openGlFunction, .get_proc_address_ctx = nullptr};
  std::vector<mpv_render_param> parameters{{MPV_RENDER_PARAM_API_TYPE, apiType},
                                           {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &init}};
#if QT_CONFIG(xcb)
  // On X11 libmpv can hand hardware-decoded pictures to OpenGL without a copy.
  if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    parameters.push_back({MPV_RENDER_PARAM_X11_DISPLAY, x11->display()});
  }
#endif
  // libmpv reads the list up to this entry, so it must come after the optional display.
  parameters.push_back({MPV_RENDER_PARAM_INVALID, nullptr});
  return make(source, std::move(frames), parameters.data());
}

std::unique_ptr<VideoRenderContext> VideoRenderContext::software(
    const MpvVideoSource& source, std::shared_ptr<VideoFrameSignal> frames) {
  char apiType[] = MPV_RENDER_API_TYPE_SW;
  mpv_render_param parameters[] = {{MPV_RENDER_PARAM_API_TYPE, apiType},
                                   {MPV_RENDER_PARAM_INVALID, nullptr}};
  return make(source, std::move(frames), parameters);
}

std::unique_ptr<VideoRenderContext> VideoRenderContext::make(
    const MpvVideoSource& source, std::shared_ptr<VideoFrameSignal> frames,
    mpv_render_param* parameters) {
  if (!source.handle) {
    return nullptr;
  }
  mpv_render_context* context = nullptr;
  if (source.api->renderContextCreate(&context, source.handle.get(), parameters) < 0) {
    return nullptr;
  }
  std::unique_ptr<VideoRenderContext> made(
      new VideoRenderContext(source, std::move(frames), context));
  // The pointer comes from the new object, since `frames` was moved into it above.
  source.api->renderContextSetUpdateCallback(context, &onFrameReady, made->frames_.get());
  // The view gives libmpv a target of the picture's visible part and the aspect to draw at:
  // libmpv fills the target at that aspect and crops what lies beyond it.
  setAsync(source, "keepaspect", "yes");
  // For example, a 1920x800 target with a 16:9 picture is drawn as 1920x1080, losing 140 rows at
  // the top and at the bottom.
  setAsync(source, "panscan", "1.0");
  // Comes after the creation, because libmpv's video output of this name needs an existing render
  // context.
  enableMpvVideo(*source.api, source.handle.get(), "libmpv");
  return made;
}

VideoRenderContext::VideoRenderContext(MpvVideoSource source,
                                       std::shared_ptr<VideoFrameSignal> frames,
                                       mpv_render_context* context)
    : source_(std::move(source)), frames_(std::move(frames)), context_(context) {}

VideoRenderContext::~VideoRenderContext() {
  // Nothing decodes video for a view that is gone. Once the context is freed libmpv calls back no
  // more, and the handle may be destroyed.
  setAsync(source_, "vid", "no");
  source_.api->renderContextFree(context_);
}

void VideoRenderContext::notifyFramesTo(std::shared_ptr<VideoFrameSignal> frames) {
  // libmpv asks for a redraw at once, which the new surface needs.
  source_.api->renderContextSetUpdateCallback(context_, &onFrameReady, frames.get());
  // Replaced only after libmpv has the new pointer: dropping the old signal first could leave
  // libmpv calling a destroyed one.
  frames_ = std::move(frames);
}

bool VideoRenderContext::takeNewFrame() {
  return (source_.api->renderContextUpdate(context_) & MPV_RENDER_UPDATE_FRAME) != 0;
}

void VideoRenderContext::drawOpenGl(int framebuffer, QSize size, bool flipY) {
  mpv_opengl_fbo target{
      .fbo = framebuffer, .w = size.width(), .h = size.height(), .internal_format = 0};
  int flip = flipY ? 1 : 0;
  // Zero keeps libmpv from waiting inside the render call for the frame's display time, which
  // would hold up the whole scene.
  int blockForTargetTime = 0;
  mpv_render_param parameters[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                   {MPV_RENDER_PARAM_FLIP_Y, &flip},
                                   {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime},
                                   {MPV_RENDER_PARAM_INVALID, nullptr}};
  source_.api->renderContextRender(context_, parameters);
}

void VideoRenderContext::drawSoftware(QImage& image) {
  int size[] = {image.width(), image.height()};
  char format[] = "rgb0";
  // Bytes from one row to the next: at four bytes a pixel, a 640 pixel wide image has 2560.
  auto stride = static_cast<size_t>(image.bytesPerLine());
  int blockForTargetTime = 0;
  mpv_render_param parameters[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                   {MPV_RENDER_PARAM_SW_FORMAT, format},
                                   {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                   {MPV_RENDER_PARAM_SW_POINTER, image.bits()},
                                   {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime},
                                   {MPV_RENDER_PARAM_INVALID, nullptr}};
  source_.api->renderContextRender(context_, parameters);
}

void VideoRenderContext::reportSwap() {
  source_.api->renderContextReportSwap(context_);
}

}  // namespace zelvo
