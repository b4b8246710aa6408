#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QPointF>
#include <QQuickItem>
#include <map>
#include <optional>
#include <vector>

#include "core/time/scheduler.h"

namespace zelvo {

// Follows the pointers that are down (a mouse button or touch points) and tells when they make a
// gesture: it starts once the focal point (the points' centre) or the span (their mean distance
// from it) has changed by `startDistance` since the points last changed in number, and a change in
// number ends a started gesture and starts the next at once. Pure: the caller feeds it every change
// and forwards what it returns.
class PointerGestureTracker {
 public:
  struct Step {
    enum class Kind { Start, Update, End };
    Kind kind;
    QPointF focal;
    int pointerCount = 0;
    double scale = 1;
  };

  explicit PointerGestureTracker(double startDistance) : startDistance_(startDistance) {}

  // The points down now, by id, after a press, a move or a release.
  std::vector<Step> follow(const std::map<int, QPointF>& points);
  // Forgets every point, ending a started gesture.
  std::vector<Step> cancel();

  bool active() const { return !points_.empty(); }
  // Whether the points down since the first press became a gesture or were ever more than one:
  // such a press sequence is no tap.
  bool movedOrMultiple() const { return movedOrMultiple_; }

 private:
  Step step(Step::Kind kind) const;

  double startDistance_;
  std::map<int, QPointF> points_;
  QPointF baselineFocal_;
  double baselineSpan_ = 0;
  bool started_ = false;
  bool movedOrMultiple_ = false;
};

// The player's pointer surface: takes the mouse, touch, wheel and hover input over the whole item
// and reports it as taps, double taps, one- and two-finger gestures, wheel turns and hovering,
// for the player screen to act on. It keeps nothing but what telling them apart needs.
//
// A tap (a press released without becoming a gesture, by the left mouse button, a pen or one
// finger) is reported once the platform's double-click interval has passed on the scheduler
// without a second press; a second press of the same kind within the interval and the
// double-click distance is reported at once as a double tap, and that press sequence reports
// nothing else. A drag of a finger or a pen counts as a gesture only after it moved the platform's
// drag distance, and is never a tap; a mouse makes no gestures, and its drags are no taps either.
// A pen counts as a finger (`isMouse` false) though its presses come as mouse events.
class PlayerGestureSurface : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  // What presses: the mouse and a pen come as mouse events, fingers as touch events.
  enum class Pointer { Mouse, Pen, Touch };

  explicit PlayerGestureSurface(QQuickItem* parent = nullptr);

 Q_SIGNALS:
  void tapUp(qreal x, qreal y, bool isMouse);
  void doubleTap(qreal x, qreal y, bool isMouse);
  void scaleStart(qreal focalX, qreal focalY, int pointerCount);
  void scaleUpdate(qreal focalX, qreal focalY, int pointerCount, qreal scale);
  void scaleEnd();
  // The wheel's vertical angle delta: positive when turned up (away from the user).
  void wheel(int deltaY);
  void hovered();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void touchEvent(QTouchEvent* event) override;
  void touchUngrabEvent() override;
  void wheelEvent(QWheelEvent* event) override;
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverMoveEvent(QHoverEvent* event) override;

 private:
  struct Tap {
    QPointF position;
    bool isMouse = false;
  };

  // A first press: a double tap when a tap waits close by, else the start of a new sequence.
  void beginSequence(QPointF position, Pointer pointer);
  bool byMouseEvents() const { return sequencePointer_ != Pointer::Touch; }
  void follow(const std::map<int, QPointF>& points);
  // The last point went up: a press that stayed a single still point is a tap.
  void endSequence(QPointF position);
  void cancelSequence();
  void report(const std::vector<PointerGestureTracker::Step>& steps);
  // Reports the waiting tap now and forgets it.
  void flushTap();
  bool isDoubleTap(QPointF position, bool isMouse) const;

  PointerGestureTracker tracker_;
  Pointer sequencePointer_ = Pointer::Touch;
  // The sequence began with a double tap: it reports nothing more.
  bool sequenceSpent_ = false;
  std::optional<Tap> waitingTap_;
  TimerHandle tapTimer_;
};

}  // namespace zelvo
