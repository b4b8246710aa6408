#include "bench/player_bench_view.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <array>
#include <stdexcept>

#include "bench/player_bench_engine.h"
#include "features/common/video/video_view.h"

namespace zelvo::bench {

ViewPlayer::ViewPlayer(QSize size, const PlayerEngineFactory& factory)
    : engine_(makeMpvEngine(factory)),
      page_(std::make_unique<BenchPage>("import Zelvo\nVideoView {}\n", size)) {
  QQuickWindow& window = page_->window();
  window.setColor(Qt::black);
  // The scene graph renders on this thread (the benchmarks' render loop is the basic one).
  QObject::connect(&window, &QQuickWindow::afterRenderPassRecording, &window,
                   [this] { readMiddle(); });
  QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
                   [this] { framePresented(middle_); });
  auto* view = qobject_cast<VideoView*>(&page_->root());
  if (view == nullptr) {
    throw std::runtime_error("the page holds no video view");
  }
  view->setEngine(engine_.get());
  // The view makes its render context when it first draws with the engine.
  page_->awaitFrame();
}

ViewPlayer::~ViewPlayer() {
  // The view and its render context go before the engine.
  page_.reset();
}

void ViewPlayer::open(const QString& address, bool live) {
  engine_->open(address, {}, live);
}

// Reads the middle pixel of the window's frame once the scene graph's commands have run.
void ViewPlayer::readMiddle() {
  QQuickWindow& window = page_->window();
  window.beginExternalCommands();
  const QSize pixels = window.size() * window.devicePixelRatio();
  std::array<unsigned char, 4> rgba{};
  QOpenGLContext::currentContext()->functions()->glReadPixels(
      pixels.width() / 2, pixels.height() / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  window.endExternalCommands();
  middle_ = qRgb(rgba[0], rgba[1], rgba[2]);
}

}  // namespace zelvo::bench
