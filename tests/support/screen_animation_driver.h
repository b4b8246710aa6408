#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>
#include <chrono>

namespace zelvo::testing {

// Drives every Qt Quick and Qt animation of the thread on virtual time: while it is installed,
// animations move only when step() is called, by exactly the time given. One per thread at a time.
class ManualAnimationDriver final : public QAnimationDriver {
 public:
  ManualAnimationDriver();
  ~ManualAnimationDriver() override;
  ManualAnimationDriver(const ManualAnimationDriver&) = delete;
  ManualAnimationDriver& operator=(const ManualAnimationDriver&) = delete;

  void step(std::chrono::milliseconds span);

  qint64 elapsed() const override;

 protected:
  void start() override;

 private:
  qint64 elapsed_ = 0;
  // Qt's animation timer falls back on the wall clock whenever its driver stops for want of
  // animations; this endless one keeps the driver, and so the virtual time line, running.
  QVariantAnimation keepRunning_;
};

}  // namespace zelvo::testing
