#include "shared/images/zv_picture_gate.h"

#include <QQuickWindow>

#include "shared/images/zv_image_cache.h"

namespace zelvo {
namespace {

// The frame that shows the item first, then the one that begins after it.
constexpr int kFramesHeld = 2;

}  // namespace

ZvPictureGate::ZvPictureGate(QQuickItem* parent) : QQuickItem(parent) {}

void ZvPictureGate::setCache(ZvImageCache* cache) {
  if (cache_ == cache) {
    return;
  }
  cache_ = cache;
  Q_EMIT cacheChanged();
  follow();
}

void ZvPictureGate::setWanted(const QString& wanted) {
  if (wanted_ == wanted) {
    return;
  }
  wanted_ = wanted;
  Q_EMIT wantedChanged();
  follow();
}

void ZvPictureGate::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange) {
    framesBegun_ = 0;
    watchFrames(value.window);
  }
}

void ZvPictureGate::follow() {
  const bool passes = wanted_.isEmpty() || (cache_ && cache_->isReady(wanted_));
  holding_ = !passes;
  framesBegun_ = 0;
  setAddress(passes ? wanted_ : QString());
  watchFrames(window());
}

void ZvPictureGate::setAddress(const QString& address) {
  if (address_ == address) {
    return;
  }
  address_ = address;
  Q_EMIT addressChanged();
}

void ZvPictureGate::watchFrames(QQuickWindow* window) {
  QObject::disconnect(frames_);
  if (!holding_ || !window) {
    return;
  }
  frames_ = connect(window, &QQuickWindow::afterAnimating, this, &ZvPictureGate::frameBegins);
  window->update();
}

bool ZvPictureGate::onScreen() const {
  const QRectF screen(QPointF(0, 0), QSizeF(window()->size()));
  return mapRectToScene(boundingRect()).intersects(screen);
}

void ZvPictureGate::frameBegins() {
  // Off the window (in a list's cache of rows beyond its edge) it waits for a frame that shows
  // it, and asks for none.
  if (!onScreen()) {
    framesBegun_ = 0;
    return;
  }
  if (++framesBegun_ < kFramesHeld) {
    window()->update();
    return;
  }
  QObject::disconnect(frames_);
  holding_ = false;
  setAddress(wanted_);
}

}  // namespace zelvo
