#include "features/home/pan_zoom_drift.h"

#include <algorithm>
#include <cmath>

#include "core/providers/providers.h"
#include "core/time/time_providers.h"
#include "shared/design/easing_curve.h"

namespace zelvo {
namespace {

using std::chrono::milliseconds;

constexpr double kScaleAtStart = 1.04;
constexpr double kScaleGrowth = 0.04;
// Towards the top left, at progress 1.
constexpr QPointF kShiftAtEnd{-0.015 * 400, -0.01 * 600};
// In device pixels.
constexpr double kVisibleMove = 0.5;
// Halvings of the search for the moment a step is reached: far below a millisecond of a way.
constexpr int kSearchHalvings = 40;

}  // namespace

double panZoomScale(double progress) {
  return kScaleAtStart + kScaleGrowth * progress;
}

QPointF panZoomShift(double progress) {
  return kShiftAtEnd * progress;
}

double panZoomVisibleStep(QSizeF box, double devicePixelRatio) {
  // Both the magnification and the shift grow in step with the progress, so every point of the
  // picture moves in proportion to it.
  const double growth = panZoomScale(1) - panZoomScale(0);
  const QPointF shifted = panZoomShift(1) - panZoomShift(0);
  double farthest = 0;
  for (const double x : {-box.width() / 2, box.width() / 2}) {
    for (const double y : {-box.height() / 2, box.height() / 2}) {
      const QPointF corner = QPointF(x, y) * growth + shifted;
      farthest = std::max(farthest, std::hypot(corner.x(), corner.y()));
    }
  }
  return kVisibleMove / (farthest * devicePixelRatio);
}

PanZoomDrift::PanZoomDrift(QObject* parent)
    : ViewModel(parent), curve_(cubicBezierCurve(QPointF(0.42, 0), QPointF(0.58, 1))) {}

PanZoomDrift::~PanZoomDrift() = default;

void PanZoomDrift::setRunning(bool running) {
  if (running == running_) {
    return;
  }
  running_ = running;
  Q_EMIT runningChanged();
  if (running_) {
    start();
  } else {
    next_ = {};
  }
}

void PanZoomDrift::setDuration(int duration) {
  if (duration == duration_) {
    return;
  }
  duration_ = duration;
  Q_EMIT durationChanged();
}

void PanZoomDrift::setBox(QSizeF box) {
  if (box == box_) {
    return;
  }
  box_ = box;
  Q_EMIT boxChanged();
  if (next_.isActive()) {
    step();
  }
}

void PanZoomDrift::setDevicePixelRatio(qreal ratio) {
  if (ratio == devicePixelRatio_) {
    return;
  }
  devicePixelRatio_ = ratio;
  Q_EMIT devicePixelRatioChanged();
  if (next_.isActive()) {
    step();
  }
}

void PanZoomDrift::restart() {
  next_ = {};
  if (progress_ != 0) {
    progress_ = 0;
    Q_EMIT progressChanged();
  }
  start();
}

void PanZoomDrift::onAttached(Providers& providers) {
  scheduler_ = providers.share(schedulerProvider);
  clock_ = providers.share(monotonicClockProvider);
  start();
}

void PanZoomDrift::start() {
  if (!running_ || !scheduler_) {
    return;
  }
  from_ = progress_;
  to_ = 1;
  began_ = clock_->elapsed();
  step();
}

void PanZoomDrift::step() {
  const milliseconds way = wayLength();
  milliseconds since = clock_->elapsed() - began_;
  if (const auto ways = since / way; ways > 0) {
    // Every way after the first goes from one end to the other, back and forth.
    if (ways % 2 == 1) {
      to_ = 1 - to_;
    }
    from_ = 1 - to_;
    began_ += ways * way;
    since -= ways * way;
  }
  const double now =
      from_ + (to_ - from_) * curve_.valueForProgress(double(since.count()) / double(way.count()));
  if (now != progress_) {
    progress_ = now;
    Q_EMIT progressChanged();
  }
  const double visibleStep = panZoomVisibleStep(box_, devicePixelRatio_);
  const double left = to_ - progress_;
  const milliseconds due =
      std::abs(left) > visibleStep ? reached(progress_ + std::copysign(visibleStep, left)) : way;
  next_ = scheduler_->singleShot(std::max(due - since, milliseconds(1)), [this] { step(); });
}

milliseconds PanZoomDrift::wayLength() const {
  return milliseconds(std::max(duration_, 1));
}

milliseconds PanZoomDrift::reached(double towards) const {
  const double wanted = (towards - from_) / (to_ - from_);
  double before = 0;
  double after = 1;
  for (int halving = 0; halving < kSearchHalvings; ++halving) {
    const double middle = (before + after) / 2;
    (curve_.valueForProgress(middle) < wanted ? before : after) = middle;
  }
  return milliseconds(static_cast<qint64>(std::ceil(after * double(wayLength().count()))));
}

}  // namespace zelvo
