#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

#include <QOpenGLContext>
#include <QRgb>
#include <QSize>
#include <QWindow>
#include <atomic>
#include <functional>

namespace zelvo::bench {

// A plain OpenGL window that draws one libmpv player handle through libmpv's OpenGL render API,
// as a client without a scene graph does: each frame libmpv announces is drawn straight into the
// window's buffer, its middle pixel read back and the buffer swapped. Calls libmpv directly.
class BareMpvWindow final : public QWindow {
 public:
  // Receives the middle pixel of each frame right after it was swapped onto the screen.
  using Presented = std::function<void(QRgb middle)>;

  // Shows the window and waits until its first (black) frame is on screen.
  BareMpvWindow(QSize size, Presented presented);
  BareMpvWindow(const BareMpvWindow&) = delete;
  BareMpvWindow& operator=(const BareMpvWindow&) = delete;
  ~BareMpvWindow() override;

  // Draws the video of `handle` from now on, until detach(); the handle must outlive that.
  void attach(mpv_handle* handle);
  // Frees the render context; libmpv requires it before the handle is destroyed.
  void detach();

 protected:
  void exposeEvent(QExposeEvent* event) override;

 private:
  void queueRender();
  void render();
  void clear();
  void present();
  QRgb middlePixel();

  QOpenGLContext context_;
  Presented presented_;
  mpv_render_context* renderContext_ = nullptr;
  std::atomic<bool> renderQueued_{false};
};

}  // namespace zelvo::bench
