/*
 * Turns raw pointer events into taps, double taps and scale gestures. Mouse and touch handlers
 * reduce their events to a map of the points that are down and feed it to the tracker, whose steps
 * are then emitted as signals. A sequence is opened before its first points are followed and
 * closed after its last point is gone, because reporting depends on the pointer kind and the spent
 * flag set at the opening. A finished tap waits in a member shared with the next press, which
 * either pairs with it or sends it out first. Mouse events and touch never mix within one
 * sequence: whichever came first holds the tracker until its points are up.
 */
#include "features/player/layers/player_gesture_surface.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "shared/widgets/widget_services.h"

namespace zelvo {

namespace {

// The mouse's one point, among the ids of touch points.
constexpr int kMousePoint = -1;

QPointF centreOf(const std::map<int, QPointF>& points) {
  QPointF sum;
  for (const auto& [id, point] : points) {
    sum += point;
  }
  return points.empty() ? sum : sum / double(points.size());
}

// The mean distance of the points from the centre, so a single point has a span of 0 and two
// points 100 apart have 50.
double spanOf(const std::map<int, QPointF>& points, QPointF centre) {
  double sum = 0;
  for (const auto& [id, point] : points) {
    sum += QLineF(centre, point).length();
  }
  return points.empty() ? 0 : sum / double(points.size());
}

// What pressed, by a mouse event: a mouse (or a touchpad), or a pen whose presses the system or
// Qt turned into mouse events.
PlayerGestureSurface::Pointer pointerOf(const QMouseEvent& event) {
  const QInputDevice::DeviceType type = event.device()->type();
  const bool mouse =
      event.source() == Qt::MouseEventNotSynthesized &&
      (type == QInputDevice::DeviceType::Mouse || type == QInputDevice::DeviceType::TouchPad);
  return mouse ? PlayerGestureSurface::Pointer::Mouse : PlayerGestureSurface::Pointer::Pen;
}

// std::map iterates in id order, so comparing pairwise is enough. Positions are left out: a move
// is not a regrouping.
bool sameIds(const std::map<int, QPointF>& a, const std::map<int, QPointF>& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](const auto& left, const auto& right) { return left.first == right.first; });
}

}  // namespace

std::vector<PointerGestureTracker::Step> PointerGestureTracker::follow(
    const std::map<int, QPointF>& points) {
  // Reset on the next call after the points are gone, not on the release itself, so that
  // movedOrMultiple() still describes the sequence when endSequence() asks.
  if (points_.empty()) {
    movedOrMultiple_ = false;
  }
  const bool regrouped = !sameIds(points, points_);
  points_ = points;
  movedOrMultiple_ = movedOrMultiple_ || points_.size() > 1;
  std::vector<Step> steps;
  if (regrouped) {
    // A finger more or less: the gesture so far ends and, with fingers still down, the next starts
    // from where they are.
    baselineFocal_ = centreOf(points_);
    baselineSpan_ = spanOf(points_, baselineFocal_);
    // A second finger during a one-finger gesture gives End and then Start with a count of 2. If
    // no gesture had started, the new grouping just sets the baseline and must itself move far
    // enough.
    if (started_) {
      steps.push_back(step(Step::Kind::End));
      started_ = !points_.empty();
      if (started_) {
        steps.push_back(step(Step::Kind::Start));
      }
    }
    return steps;
  }
  if (!started_) {
    const QPointF focal = centreOf(points_);
    // Either test is enough. With a distance of 10, fingers going from x = 0 and 100 to -10 and
    // 110 keep their centre at 50, but their span grows from 50 to 60, so the gesture starts.
    const bool movedFar = QLineF(baselineFocal_, focal).length() >= startDistance_;
    const bool spread = std::abs(spanOf(points_, focal) - baselineSpan_) >= startDistance_;
    if (!movedFar && !spread) {
      return steps;
    }
    // The baseline stays where the points were grouped, so the Update that follows Start in the
    // same call already carries the whole change, a scale of 1.2 for a span grown from 50 to 60.
    started_ = true;
    movedOrMultiple_ = true;
    steps.push_back(step(Step::Kind::Start));
  }
  steps.push_back(step(Step::Kind::Update));
  return steps;
}

std::vector<PointerGestureTracker::Step> PointerGestureTracker::cancel() {
  return follow({});
}

PointerGestureTracker::Step PointerGestureTracker::step(Step::Kind kind) const {
  const QPointF focal = centreOf(points_);
  const double span = spanOf(points_, focal);
  // One finger has a baseline span of 0, so its scale is fixed at 1 instead of dividing by zero.
  return {.kind = kind,
          .focal = focal,
          .pointerCount = int(points_.size()),
          .scale = baselineSpan_ > 0 ? span / baselineSpan_ : 1.0};
}

PlayerGestureSurface::PlayerGestureSurface(QQuickItem* parent)
    : QQuickItem(parent), tracker_(QGuiApplication::styleHints()->startDragDistance()) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptTouchEvents(true);
  setAcceptHoverEvents(true);
}

void PlayerGestureSurface::mousePressEvent(QMouseEvent* event) {
  if (tracker_.active()) {
    // Fingers are down: the mouse waits until they are up.
    event->ignore();
    return;
  }
  beginSequence(event->position(), pointerOf(*event));
  follow({{kMousePoint, event->position()}});
}

void PlayerGestureSurface::mouseMoveEvent(QMouseEvent* event) {
  if (tracker_.active() && byMouseEvents()) {
    follow({{kMousePoint, event->position()}});
  }
}

void PlayerGestureSurface::mouseReleaseEvent(QMouseEvent* event) {
  if (tracker_.active() && byMouseEvents()) {
    // Following the empty set first ends a started gesture, so scaleEnd goes out before the
    // sequence is closed.
    follow({});
    endSequence(event->position());
  }
}

// An ungrab after a completed release finds no points down, so it reports nothing and leaves the
// waiting tap to its timer.
void PlayerGestureSurface::mouseUngrabEvent() {
  if (byMouseEvents()) {
    cancelSequence();
  }
}

void PlayerGestureSurface::touchEvent(QTouchEvent* event) {
  if (event->type() == QEvent::TouchCancel) {
    cancelSequence();
    return;
  }
  if (tracker_.active() && byMouseEvents()) {
    event->ignore();
    return;
  }
  std::map<int, QPointF> down;
  QPointF lastUp;
  for (const QEventPoint& point : event->points()) {
    const QPointF position = mapFromScene(point.scenePosition());
    if (point.state() == QEventPoint::Released) {
      lastUp = position;
    } else {
      down.emplace(point.id(), position);
    }
  }
  // Read before follow() replaces the points; afterwards the first press and the last release
  // could no longer be told apart from moves.
  const bool wasActive = tracker_.active();
  if (!wasActive && !down.empty()) {
    beginSequence(down.begin()->second, Pointer::Touch);
  }
  follow(down);
  if (wasActive && down.empty()) {
    endSequence(lastUp);
  }
  event->accept();
}

void PlayerGestureSurface::touchUngrabEvent() {
  if (!byMouseEvents()) {
    cancelSequence();
  }
}

void PlayerGestureSurface::wheelEvent(QWheelEvent* event) {
  const int deltaY = event->angleDelta().y();
  // A purely horizontal turn is ignored, which lets Qt offer the event to items underneath.
  if (deltaY == 0) {
    event->ignore();
    return;
  }
  Q_EMIT wheel(deltaY);
}

void PlayerGestureSurface::hoverEnterEvent(QHoverEvent*) {
  Q_EMIT hovered();
}

void PlayerGestureSurface::hoverMoveEvent(QHoverEvent* event) {
  // The window repeats hover events for a still pointer whenever the scene under it changes
  // (the chrome fading out, say): only a pointer that moved is the user's.
  if (event->position() != event->oldPosF()) {
    Q_EMIT hovered();
  }
}

void PlayerGestureSurface::beginSequence(QPointF position, Pointer pointer) {
  sequencePointer_ = pointer;
  sequenceSpent_ = false;
  const bool isMouse = pointer == Pointer::Mouse;
  if (!waitingTap_) {
    return;
  }
  // Marking the sequence as spent keeps the second press from also producing a gesture or another
  // tap. A press that does not match sends the earlier tap out at once, so taps are reported in
  // the order they were made.
  if (isDoubleTap(position, isMouse)) {
    waitingTap_.reset();
    tapTimer_.cancel();
    sequenceSpent_ = true;
    Q_EMIT doubleTap(position.x(), position.y(), isMouse);
    return;
  }
  flushTap();
}

void PlayerGestureSurface::follow(const std::map<int, QPointF>& points) {
  report(tracker_.follow(points));
}

void PlayerGestureSurface::endSequence(QPointF position) {
  if (sequenceSpent_ || tracker_.movedOrMultiple()) {
    sequenceSpent_ = false;
    return;
  }
  waitingTap_ = Tap{.position = position, .isMouse = sequencePointer_ == Pointer::Mouse};
  const WidgetServices* services = WidgetServices::of(qmlEngine(this));
  // Without the services there is no scheduler to wait on, so the tap is reported immediately and
  // cannot become half of a double tap.
  if (services == nullptr) {
    flushTap();
    return;
  }
  const std::chrono::milliseconds interval(
      QGuiApplication::styleHints()->mouseDoubleClickInterval());
  tapTimer_ = services->scheduler().singleShot(interval, [this] { flushTap(); });
}

void PlayerGestureSurface::cancelSequence() {
  // Runs before the flag is cleared, or a spent sequence would report its gesture's end. No tap
  // results, since endSequence() is not called.
  follow({});
  sequenceSpent_ = false;
}

void PlayerGestureSurface::report(const std::vector<PointerGestureTracker::Step>& steps) {
  // A mouse makes no gestures: its drags neither scrub nor change the volume (the scrub bar and the
  // wheel do).
  if (sequenceSpent_ || sequencePointer_ == Pointer::Mouse) {
    return;
  }
  for (const PointerGestureTracker::Step& step : steps) {
    switch (step.kind) {
      case PointerGestureTracker::Step::Kind::Start:
        Q_EMIT scaleStart(step.focal.x(), step.focal.y(), step.pointerCount);
        break;
      case PointerGestureTracker::Step::Kind::Update:
        Q_EMIT scaleUpdate(step.focal.x(), step.focal.y(), step.pointerCount, step.scale);
        break;
      case PointerGestureTracker::Step::Kind::End:
        Q_EMIT scaleEnd();
        break;
    }
  }
}

void PlayerGestureSurface::flushTap() {
  if (!waitingTap_) {
    return;
  }
  const Tap tap = *waitingTap_;
  // Cleared before the signal, so a handler that leads back here finds no waiting tap and the same
  // one is not reported twice.
  waitingTap_.reset();
  tapTimer_.cancel();
  Q_EMIT tapUp(tap.position.x(), tap.position.y(), tap.isMouse);
}

// Needs a waiting tap, which beginSequence() checks first. Time is not tested here: when the
// interval runs out, the timer's flushTap() removes the tap. A pen is measured by the touch
// distance.
bool PlayerGestureSurface::isDoubleTap(QPointF position, bool isMouse) const {
  const QStyleHints* hints = QGuiApplication::styleHints();
  const int reach = isMouse ? hints->mouseDoubleClickDistance() : hints->touchDoubleTapDistance();
  return waitingTap_->isMouse == isMouse &&
         QLineF(waitingTap_->position, position).length() <= reach;
}

}  // namespace zelvo
