/*
 * Paces coroutines with a counter and a first-come queue. A free slot is taken without suspending;
 * otherwise the handle is queued. A slot given back is counted for the next waiter at once, but
 * that waiter resumes from a queued call, so `running_` includes slots granted and not yet woken.
 */
#include "core/async/concurrency_limit.h"

#include <algorithm>
#include <utility>

namespace zelvo {

ConcurrencyLimit::Slot& ConcurrencyLimit::Slot::operator=(Slot&& other) noexcept {
  if (this != &other) {
    if (owner_) {
      owner_->giveBack();
    }
    owner_ = std::exchange(other.owner_, nullptr);
  }
  return *this;
}

ConcurrencyLimit::Slot::~Slot() {
  if (owner_) {
    owner_->giveBack();
  }
}

bool ConcurrencyLimit::Awaiter::await_ready() {
  // A newcomer queues behind existing waiters even when a slot is free, so it cannot overtake
  // them.
  if (owner_->waiting_.empty() && owner_->running_ < owner_->limit_) {
    owner_->take();
    return true;
  }
  return false;
}

void ConcurrencyLimit::Awaiter::await_suspend(std::coroutine_handle<> waiter) {
  owner_->waiting_.push_back(Waiter{.handle = waiter});
}

ConcurrencyLimit::Slot ConcurrencyLimit::Awaiter::await_resume() {
  // Resumed with its slot taken for it, or by the limit's destruction without one.
  if (!owner_ || owner_->closing_) {
    return Slot();
  }
  return Slot(owner_.data());
}

// A limit below 1 becomes 1, since with none a waiter would never be granted a slot.
ConcurrencyLimit::ConcurrencyLimit(int limit, QObject* parent)
    : QObject(parent), limit_(std::max(limit, 1)) {}

ConcurrencyLimit::~ConcurrencyLimit() {
  // Set before resuming, so that waiters receive empty slots and slots given back grant nothing
  // more.
  closing_ = true;
  std::deque<Waiter> waiting = std::exchange(waiting_, {});
  for (const Waiter& waiter : waiting) {
    waiter.handle.resume();
  }
}

void ConcurrencyLimit::take() {
  ++running_;
  mostRunning_ = std::max(mostRunning_, running_);
}

void ConcurrencyLimit::giveBack() {
  --running_;
  if (!closing_) {
    grant();
  }
}

void ConcurrencyLimit::grant() {
  for (Waiter& waiter : waiting_) {
    if (running_ >= limit_) {
      break;
    }
    if (!waiter.granted) {
      waiter.granted = true;
      take();
    }
  }
  // One queued wake serves all grants made before it runs.
  if (!wakeQueued_ && !waiting_.empty() && waiting_.front().granted) {
    wakeQueued_ = true;
    QMetaObject::invokeMethod(this, &ConcurrencyLimit::wakeGranted, Qt::QueuedConnection);
  }
}

void ConcurrencyLimit::wakeGranted() {
  wakeQueued_ = false;
  while (!waiting_.empty() && waiting_.front().granted) {
    const std::coroutine_handle<> waiter = waiting_.front().handle;
    // Removed before resuming, because the resumed work may itself change the queue.
    waiting_.pop_front();
    waiter.resume();
  }
}

}  // namespace zelvo
