/*
 * Shows libmpv's video in a native OpenGL window and reports the middle pixel of each swapped
 * frame. The constructor waits for a first black frame; attach() then creates the render context,
 * whose update callback queues render() on the window's thread. renderContext_ separates the two
 * phases: while it is null the window paints itself black when exposed, and once it is set the
 * drawing is left to render().
 */
#include "bench/bare_mpv_window.h"

#include <mpv/render_gl.h>

#include <QGuiApplication>
#include <QOpenGLFunctions>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "bench/player_bench_player.h"

namespace zelvo::bench {
namespace {

constexpr std::chrono::seconds kShowLimit{20};

// Looks names up in the current context, so attach() makes the context current before libmpv asks.
void* procAddress(void*, const char* name) {
  return reinterpret_cast<void*>(QOpenGLContext::currentContext()->getProcAddress(name));
}

}  // namespace

BareMpvWindow::BareMpvWindow(QSize size, Presented presented) : presented_(std::move(presented)) {
  setSurfaceType(QSurface::OpenGLSurface);
  resize(size);
  create();
  context_.setFormat(requestedFormat());
  if (!context_.create()) {
    throw std::runtime_error("no OpenGL context");
  }
  int frames = 0;
  // Counts the black frame locally, so the caller's callback does not run while its owner is still
  // being built. The counter lives on this stack, so the callback must be put back before the
  // constructor returns.
  const Presented forward = std::exchange(presented_, [&frames](QRgb) { ++frames; });
  show();
  const bool shown = pumpEventsUntil([&] { return frames > 0; }, kShowLimit);
  presented_ = forward;
  if (!shown) {
    throw std::runtime_error("the bare window never showed");
  }
}

BareMpvWindow::~BareMpvWindow() {
  detach();
}

void BareMpvWindow::attach(mpv_handle* handle) {
  context_.makeCurrent(this);
  mpv_opengl_init_params gl{.get_proc_address = procAddress, .get_proc_address_ctx = nullptr};
  char api[] = MPV_RENDER_API_TYPE_OPENGL;
  std::vector<mpv_render_param> params{{MPV_RENDER_PARAM_API_TYPE, api},
                                       {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl}};
  // On X11 libmpv can hand pictures decoded on the graphics card to OpenGL without a copy.
  if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    params.push_back({MPV_RENDER_PARAM_X11_DISPLAY, x11->display()});
  }
  params.push_back({MPV_RENDER_PARAM_INVALID, nullptr});
  if (mpv_render_context_create(&renderContext_, handle, params.data()) < 0) {
    throw std::runtime_error("libmpv made no OpenGL render context");
  }
  mpv_render_context_set_update_callback(
      renderContext_, [](void* window) { static_cast<BareMpvWindow*>(window)->queueRender(); },
      this);
}

void BareMpvWindow::detach() {
  if (renderContext_ == nullptr) {
    return;
  }
  // Freeing the render context deletes OpenGL objects, which needs their context to be current.
  context_.makeCurrent(this);
  mpv_render_context_free(renderContext_);
  renderContext_ = nullptr;
  context_.doneCurrent();
}

void BareMpvWindow::exposeEvent(QExposeEvent*) {
  // Once a player is attached, clearing here would paint black over its picture.
  if (isExposed() && renderContext_ == nullptr) {
    context_.makeCurrent(this);
    clear();
    present();
  }
}

// Runs on libmpv's threads: asks the window's thread to draw, at most once at a time.
void BareMpvWindow::queueRender() {
  if (!renderQueued_.exchange(true)) {
    QMetaObject::invokeMethod(
        this, [this] { render(); }, Qt::QueuedConnection);
  }
}

void BareMpvWindow::render() {
  // Lowered first, so a frame announced while this one is drawn queues another call.
  renderQueued_.store(false);
  // A call queued before detach() can still arrive after it, hence the null test. The update flags
  // are read only when the window can be drawn on.
  if (renderContext_ == nullptr || !isExposed() ||
      (mpv_render_context_update(renderContext_) & MPV_RENDER_UPDATE_FRAME) == 0) {
    return;
  }
  context_.makeCurrent(this);
  // Window sizes are in logical units but the buffer is in pixels: 1280 × 720 at a ratio of 1.5
  // gives 1920 × 1080.
  const QSize pixels = size() * devicePixelRatio();
  mpv_opengl_fbo target{.fbo = static_cast<int>(context_.defaultFramebufferObject()),
                        .w = pixels.width(),
                        .h = pixels.height(),
                        .internal_format = 0};
  // OpenGL's window buffer has its origin at the bottom left, so the picture is flipped to stand
  // upright.
  int flipY = 1;
  // With 0, libmpv draws at once instead of holding this thread until the frame's display time.
  int blockForTargetTime = 0;
  std::array params{mpv_render_param{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                    mpv_render_param{MPV_RENDER_PARAM_FLIP_Y, &flipY},
                    mpv_render_param{MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime},
                    mpv_render_param{MPV_RENDER_PARAM_INVALID, nullptr}};
  mpv_render_context_render(renderContext_, params.data());
  present();
  mpv_render_context_report_swap(renderContext_);
}

void BareMpvWindow::clear() {
  QOpenGLFunctions* gl = context_.functions();
  gl->glClearColor(0, 0, 0, 1);
  gl->glClear(GL_COLOR_BUFFER_BIT);
}

// Reads the middle pixel back (which waits for the drawing to finish), then swaps.
void BareMpvWindow::present() {
  // Read before the swap, because the back buffer's content is undefined after it.
  const QRgb middle = middlePixel();
  context_.swapBuffers(this);
  presented_(middle);
}

QRgb BareMpvWindow::middlePixel() {
  const QSize pixels = size() * devicePixelRatio();
  std::array<unsigned char, 4> rgba{};
  context_.functions()->glReadPixels(pixels.width() / 2, pixels.height() / 2, 1, 1, GL_RGBA,
                                     GL_UNSIGNED_BYTE, rgba.data());
  return qRgb(rgba[0], rgba[1], rgba[2]);
}

}  // namespace zelvo::bench
