#include "shared/routing/back_guard.h"

namespace zelvo {

BackGuard::BackGuard(QObject* parent) : QObject(parent) {}

BackGuard::~BackGuard() {
  release();
}

void BackGuard::setEntry(RouteEntry* entry) {
  if (entry == entry_) {
    return;
  }
  release();
  entry_ = entry;
  if (entry_) {
    entry_->guard_ = this;
  }
  Q_EMIT entryChanged();
}

void BackGuard::setCanLeave(bool canLeave) {
  if (canLeave != canLeave_) {
    canLeave_ = canLeave;
    Q_EMIT canLeaveChanged();
  }
}

bool BackGuard::allowsLeaving() {
  if (canLeave_) {
    return true;
  }
  // Whatever the refusal changes (a closed panel may allow the next attempt), this one is refused.
  Q_EMIT refused();
  return false;
}

void BackGuard::release() {
  if (entry_ && entry_->guard_ == this) {
    entry_->guard_ = nullptr;
  }
}

}  // namespace zelvo
