#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QEasingCurve>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <chrono>
#include <memory>

#include "core/time/monotonic_clock.h"
#include "core/time/scheduler.h"
#include "shared/screens/view_model.h"

namespace zelvo {

// How a drifting picture is placed at `progress` (0 to 1): magnified `panZoomScale` times about
// its box's centre, then moved by `panZoomShift` logical pixels.
double panZoomScale(double progress);
QPointF panZoomShift(double progress);

// The change of progress by which the part of the picture at the box's edge that moves the most
// (a corner) moves half a device pixel, in a box of `box` logical pixels shown at
// `devicePixelRatio`: the least change one can see.
double panZoomVisibleStep(QSizeF box, double devicePixelRatio);

// The drift of the hero's picture: its progress goes from where it stands to 1 and then between 0
// and 1, `duration` each way on an ease-in-out curve, while `running`; stopped, it stands where it
// is. It moves by visible steps only (panZoomVisibleStep): a timer from the scheduler is set for
// the moment the curve has moved one step on, and the progress then read off the curve at the
// monotonic clock's time, so the picture follows the same path in the same time as a frame-by-frame
// animation while the window draws a new frame only when the picture has visibly moved.
class PanZoomDrift : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
  // One way, in ms.
  Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
  // The picture's box, in logical pixels, and the device pixels to one of them.
  Q_PROPERTY(QSizeF box READ box WRITE setBox NOTIFY boxChanged)
  Q_PROPERTY(qreal devicePixelRatio READ devicePixelRatio WRITE setDevicePixelRatio NOTIFY
                 devicePixelRatioChanged)
  Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
  Q_PROPERTY(qreal zoom READ zoom NOTIFY progressChanged)
  Q_PROPERTY(QPointF shift READ shift NOTIFY progressChanged)

 public:
  explicit PanZoomDrift(QObject* parent = nullptr);
  ~PanZoomDrift() override;

  bool running() const { return running_; }
  void setRunning(bool running);
  int duration() const { return duration_; }
  void setDuration(int duration);
  QSizeF box() const { return box_; }
  void setBox(QSizeF box);
  qreal devicePixelRatio() const { return devicePixelRatio_; }
  void setDevicePixelRatio(qreal ratio);
  qreal progress() const { return progress_; }
  qreal zoom() const { return panZoomScale(progress_); }
  QPointF shift() const { return panZoomShift(progress_); }

  // Back to the start: progress 0, and from there on to 1 while running.
  Q_INVOKABLE void restart();

 Q_SIGNALS:
  void runningChanged();
  void durationChanged();
  void boxChanged();
  void devicePixelRatioChanged();
  void progressChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  // Starts a way towards 1 from where the progress stands, now.
  void start();
  // Shows the progress the curve has now and sets the timer for its next visible step.
  void step();
  // The length of one way, at least a millisecond.
  std::chrono::milliseconds wayLength() const;
  // The time since the way began at which the progress has come `towards` from `from_`.
  std::chrono::milliseconds reached(double towards) const;

  std::shared_ptr<Scheduler> scheduler_;
  std::shared_ptr<MonotonicClock> clock_;
  TimerHandle next_;
  QEasingCurve curve_;
  bool running_ = false;
  int duration_ = 0;
  QSizeF box_;
  qreal devicePixelRatio_ = 1;
  double progress_ = 0;
  // The way under way: from where, to where, and when it began on the clock.
  double from_ = 0;
  double to_ = 1;
  std::chrono::milliseconds began_{0};
};

}  // namespace zelvo
