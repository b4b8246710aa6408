#include "engine/first_frame_trace.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "core/time/startup_trace.h"

namespace zelvo::engine {
namespace {

int itemsUnder(const QQuickItem& item) {
  int count = 1;
  const auto children = item.childItems();
  for (const QQuickItem* child : children)
    count += itemsUnder(*child);
  return count;
}

}  // namespace

FirstFrameTrace::FirstFrameTrace(QQuickWindow& window) {
  if (!startupLog().isDebugEnabled())
    return;
  // The scene graph's steps run on its render thread, where one exists: they are marked there,
  // each once, while the window's thread may already animate the next frame.
  steps_ = {
      QObject::connect(&window, &QQuickWindow::afterAnimating, &window,
                       [this, &window] {
                         markOnce(0, "first frame animated", itemsUnder(*window.contentItem()));
                       }),
      QObject::connect(
          &window, &QQuickWindow::afterSynchronizing, &window,
          [this] { markOnce(1, "first frame synchronised"); }, Qt::DirectConnection),
      QObject::connect(
          &window, &QQuickWindow::afterRendering, &window,
          [this] { markOnce(2, "first frame rendered"); }, Qt::DirectConnection),
      QObject::connect(
          &window, &QQuickWindow::frameSwapped, &window,
          [this] { markOnce(3, "first frame swapped"); }, Qt::DirectConnection),
  };
}

FirstFrameTrace::~FirstFrameTrace() {
  for (QMetaObject::Connection& step : steps_)
    QObject::disconnect(step);
}

void FirstFrameTrace::markOnce(std::size_t step, const char* name, int detail) {
  markStartup(name, detail);
  QObject::disconnect(steps_[step]);
}

}  // namespace zelvo::engine
