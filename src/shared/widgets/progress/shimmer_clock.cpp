/*
 * Loops an animation from 0 to 1 and passes each step on as valueChanged. The listener set drives
 * it: the first entry starts or resumes the animation and the last removal pauses it. The band
 * object is built on demand and then fed from the same signal.
 */
#include "shared/widgets/progress/shimmer_clock.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace zelvo {

ShimmerClock::ShimmerClock(QObject* parent) : QObject(parent) {
  animation_.setStartValue(0.0);
  animation_.setEndValue(1.0);
  animation_.setDuration(static_cast<int>(kPeriod.count()));
  animation_.setLoopCount(-1);
  connect(&animation_, &QVariantAnimation::valueChanged, this, &ShimmerClock::valueChanged);
  connect(&animation_, &QAbstractAnimation::stateChanged, this, &ShimmerClock::runningChanged);
}

qreal ShimmerClock::value() const {
  return animation_.currentValue().toReal();
}

bool ShimmerClock::running() const {
  return animation_.state() == QAbstractAnimation::Running;
}

QObject* ShimmerClock::band() {
  if (band_) {
    return band_;
  }
  QQmlEngine* engine = qmlEngine(parent());
  // Nothing is stored on failure, so a later call tries again.
  if (!engine) {
    return nullptr;
  }
  QQmlComponent component(engine);
  component.setData("import Zelvo\nZvShimmerBand {}\n", QUrl());
  QObject* made = component.create();
  if (!made) {
    return nullptr;
  }
  made->setParent(this);
  // The explicit ownership keeps the JavaScript garbage collector from deleting an object the
  // clock still hands out.
  QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
  // Set by hand once, because a paused clock sends no valueChanged to bring the band up to date.
  made->setProperty("phase", value());
  connect(this, &ShimmerClock::valueChanged, made,
          [this, made] { made->setProperty("phase", value()); });
  band_ = made;
  return made;
}

void ShimmerClock::addListener(const QObject* listener) {
  if (listeners_.contains(listener)) {
    return;
  }
  listeners_.insert(listener);
  if (listeners_.size() > 1) {
    return;
  }
  // Calling start() on a paused animation would begin again from 0 instead of going on.
  if (animation_.state() == QAbstractAnimation::Paused) {
    animation_.resume();
  } else {
    animation_.start();
  }
}

void ShimmerClock::removeListener(const QObject* listener) {
  if (listeners_.remove(listener) && listeners_.isEmpty()) {
    animation_.pause();
  }
}

}  // namespace zelvo
