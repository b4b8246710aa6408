#include "support/screen_animation_driver.h"

#include <QCoreApplication>

namespace zelvo::testing {

ManualAnimationDriver::ManualAnimationDriver() {
  install();
  keepRunning_.setStartValue(0);
  keepRunning_.setEndValue(1);
  keepRunning_.setDuration(1000);
  keepRunning_.setLoopCount(-1);
  keepRunning_.start();
  // Qt starts animations on a later turn of the event loop; let it, then take the first frame so
  // that what it measured before the driver ran is spent.
  QCoreApplication::sendPostedEvents();
  step(std::chrono::milliseconds(0));
}

ManualAnimationDriver::~ManualAnimationDriver() {
  keepRunning_.stop();
  uninstall();
}

void ManualAnimationDriver::step(std::chrono::milliseconds span) {
  elapsed_ += span.count();
  advance();
}

qint64 ManualAnimationDriver::elapsed() const {
  return elapsed_;
}

void ManualAnimationDriver::start() {
  elapsed_ = 0;
  QAnimationDriver::start();
}

}  // namespace zelvo::testing
