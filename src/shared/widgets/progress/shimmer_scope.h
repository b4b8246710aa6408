#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <vector>

#include "shared/widgets/progress/shimmer_clock.h"

namespace zelvo {

class ZvShimmerScopeAttached;

// Gives every skeleton below it one shared ShimmerClock. The root view holds one around the whole
// application; a skeleton finds the nearest one above it through the attached ZvShimmerScope.
//
//   ZvShimmerScope {
//       anchors.fill: parent
//       Column { ZvSkeleton { width: 120; height: 16 } ZvSkeleton { width: 80; height: 16 } }
//   }
class ZvShimmerScope : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  QML_ATTACHED(zelvo::ZvShimmerScopeAttached)
  Q_PROPERTY(zelvo::ShimmerClock* clock READ clock CONSTANT)

 public:
  explicit ZvShimmerScope(QQuickItem* parent = nullptr);

  ShimmerClock* clock() const { return clock_; }

  static ZvShimmerScopeAttached* qmlAttachedProperties(QObject* owner);

 private:
  // A child object, so that it outlives the items below the scope while they let go of it.
  ShimmerClock* clock_;
};

// ZvShimmerScope.clock, .value and .listening on any item: the clock of the nearest scope at or
// above the item (null with none), its value (the still 0.5 with none), and whether the item
// listens to it. Listening is what keeps the clock running: an item listens while `listening` is
// set and it has a clock, and stops when it leaves the scope or is destroyed. Follows the item
// and its ancestors as they move between parents.
//
//   Rectangle {
//       ZvShimmerScope.listening: visible
//       opacity: ZvShimmerScope.value
//   }
class ZvShimmerScopeAttached : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zelvo::ShimmerClock* clock READ clock NOTIFY clockChanged)
  Q_PROPERTY(qreal value READ value NOTIFY valueChanged)
  Q_PROPERTY(bool listening READ listening WRITE setListening NOTIFY listeningChanged)

 public:
  explicit ZvShimmerScopeAttached(QObject* owner);
  ~ZvShimmerScopeAttached() override;

  ShimmerClock* clock() const { return clock_; }
  qreal value() const;
  bool listening() const { return listening_; }
  void setListening(bool listening);

 Q_SIGNALS:
  void clockChanged();
  void valueChanged();
  void listeningChanged();

 private:
  // Looks for the nearest scope again, and watches every item on the way up for a new parent.
  void findScope();
  void useClock(ShimmerClock* clock);
  void updateListening();

  QQuickItem* owner_;
  QPointer<ShimmerClock> clock_;
  // The clock this item is registered with, if any.
  QPointer<ShimmerClock> listenedTo_;
  bool listening_ = false;
  std::vector<QMetaObject::Connection> pathWatch_;
  QMetaObject::Connection valueWatch_;
};

}  // namespace zelvo
