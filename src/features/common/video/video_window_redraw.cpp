#include "features/common/video/video_window_redraw.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QThread>

namespace zelvo {

VideoWindowRedraw::VideoWindowRedraw(QQuickItem& item) : item_(item) {}

VideoWindowRedraw::~VideoWindowRedraw() = default;

void VideoWindowRedraw::request() {
  watch(item_.window());
  const bool idle = !othersDrew_ && !updateAsked_;
  othersDrew_ = false;
  if (idle && drawsOnItemThread_ && window_ && window_->isExposed()) {
    // The basic render loop draws and presents an exposed window at once, with no update request
    // left pending that would draw it again.
    drawing_ = true;
    QExposeEvent exposed{QRegion(QRect(QPoint(), window_->size()))};
    QCoreApplication::sendEvent(window_, &exposed);
    drawing_ = false;
    return;
  }
  updateAsked_ = true;
  item_.update();
}

void VideoWindowRedraw::watch(QQuickWindow* window) {
  if (window == window_) {
    return;
  }
  window_ = window;
  windowWatch_ = std::make_unique<QObject>();
  drawsOnItemThread_ = false;
  if (window == nullptr) {
    return;
  }
  // On the thread that draws. A render thread's frames leave the item to its updates, and touch
  // nothing here: the item may be going on its own thread meanwhile.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, windowWatch_.get(),
      [this, itemThread = item_.thread()] {
        if (QThread::currentThread() == itemThread) {
          onFrameSwapped();
        }
      },
      Qt::DirectConnection);
}

// The item's thread, which draws.
void VideoWindowRedraw::onFrameSwapped() {
  drawsOnItemThread_ = true;
  if (drawing_) {
    return;
  }
  if (updateAsked_) {
    updateAsked_ = false;
  } else {
    othersDrew_ = true;
  }
}

}  // namespace zelvo
