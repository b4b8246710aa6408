/*
 * Ties an item to a clock in three steps: findScope walks up the parents, useClock adopts what it
 * found, and updateListening moves the registration. A new parent on the watched path enters at
 * the first step, setListening at the last. Two pointers are kept because clock_ may already name
 * the new clock while listenedTo_ still names the one to leave.
 */
#include "shared/widgets/progress/shimmer_scope.h"

namespace zelvo {

ZvShimmerScope::ZvShimmerScope(QQuickItem* parent)
    : QQuickItem(parent), clock_(new ShimmerClock(this)) {}

ZvShimmerScopeAttached* ZvShimmerScope::qmlAttachedProperties(QObject* owner) {
  return new ZvShimmerScopeAttached(owner);
}

ZvShimmerScopeAttached::ZvShimmerScopeAttached(QObject* owner)
    : QObject(owner), owner_(qobject_cast<QQuickItem*>(owner)) {
  findScope();
}

ZvShimmerScopeAttached::~ZvShimmerScopeAttached() {
  for (const QMetaObject::Connection& watch : pathWatch_) {
    disconnect(watch);
  }
  // The clock's set holds a raw pointer to this object, so it has to be taken out here;
  // listenedTo_ is null if the clock was destroyed first.
  if (listenedTo_) {
    listenedTo_->removeListener(this);
  }
}

qreal ZvShimmerScopeAttached::value() const {
  return clock_ ? clock_->value() : ShimmerClock::kStillValue;
}

void ZvShimmerScopeAttached::setListening(bool listening) {
  if (listening == listening_) {
    return;
  }
  listening_ = listening;
  updateListening();
  Q_EMIT listeningChanged();
}

void ZvShimmerScopeAttached::findScope() {
  for (const QMetaObject::Connection& watch : pathWatch_) {
    disconnect(watch);
  }
  pathWatch_.clear();
  ShimmerClock* found = nullptr;
  for (QQuickItem* item = owner_; item && !found; item = item->parentItem()) {
    if (const auto* scope = qobject_cast<ZvShimmerScope*>(item)) {
      found = scope->clock();
    } else {
      // The walk stops at the first scope, since moves above it cannot change which one is
      // nearest. With no scope found, the whole path up to the root is watched.
      pathWatch_.push_back(
          connect(item, &QQuickItem::parentChanged, this, &ZvShimmerScopeAttached::findScope));
    }
  }
  useClock(found);
}

void ZvShimmerScopeAttached::useClock(ShimmerClock* clock) {
  if (clock == clock_) {
    return;
  }
  // Without this, ticks of the former clock would still be relayed as valueChanged.
  disconnect(valueWatch_);
  clock_ = clock;
  if (clock_) {
    valueWatch_ =
        connect(clock_, &ShimmerClock::valueChanged, this, &ZvShimmerScopeAttached::valueChanged);
  }
  // The registration moves before the signals go out, so their handlers find the item already
  // listening to the new clock.
  updateListening();
  Q_EMIT clockChanged();
  Q_EMIT valueChanged();
}

void ZvShimmerScopeAttached::updateListening() {
  ShimmerClock* wanted = listening_ ? clock_.data() : nullptr;
  if (wanted == listenedTo_) {
    return;
  }
  if (listenedTo_) {
    listenedTo_->removeListener(this);
  }
  listenedTo_ = wanted;
  if (listenedTo_) {
    listenedTo_->addListener(this);
  }
}

}  // namespace zelvo
