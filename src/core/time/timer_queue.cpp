#include "core/time/timer_queue.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace zelvo {

void ScheduledTimer::stop() {
  active = false;
  if (!firing) {
    callback = nullptr;
  }
}

TimerHandle::TimerHandle(std::shared_ptr<ScheduledTimer> timer) : timer_(std::move(timer)) {}

TimerHandle& TimerHandle::operator=(TimerHandle&& other) noexcept {
  if (this != &other) {
    cancel();
    timer_ = std::move(other.timer_);
  }
  return *this;
}

TimerHandle::~TimerHandle() {
  cancel();
}

void TimerHandle::cancel() {
  if (!timer_) {
    return;
  }
  timer_->stop();
  timer_.reset();
}

bool TimerHandle::isActive() const {
  return timer_ && timer_->active;
}

TimerQueue::~TimerQueue() {
  for (const auto& timer : timers_) {
    timer->stop();
  }
}

TimerHandle TimerQueue::singleShot(qint64 now, qint64 delay, std::function<void()> callback) {
  return add(now + std::max<qint64>(delay, 0), 0, std::move(callback));
}

TimerHandle TimerQueue::repeating(qint64 now, qint64 period, std::function<void()> callback) {
  if (period < 1) {
    throw std::invalid_argument("a repeating timer needs a period of at least one millisecond");
  }
  return add(now + period, period, std::move(callback));
}

TimerHandle TimerQueue::add(qint64 dueAt, qint64 period, std::function<void()> callback) {
  dropFinished();
  auto timer = std::make_shared<ScheduledTimer>(ScheduledTimer{
      .callback = std::move(callback), .dueAt = dueAt, .period = period, .order = nextOrder_++});
  timers_.push_back(timer);
  return TimerHandle(std::move(timer));
}

std::optional<qint64> TimerQueue::nextDueAt() {
  dropFinished();
  std::optional<qint64> earliest;
  for (const auto& timer : timers_) {
    if (!timer->firing && (!earliest || timer->dueAt < *earliest)) {
      earliest = timer->dueAt;
    }
  }
  return earliest;
}

std::shared_ptr<ScheduledTimer> TimerQueue::takeDue(qint64 until) {
  dropFinished();
  std::shared_ptr<ScheduledTimer> earliest;
  for (const auto& timer : timers_) {
    if (timer->firing || timer->dueAt > until) {
      continue;
    }
    if (!earliest || timer->dueAt < earliest->dueAt ||
        (timer->dueAt == earliest->dueAt && timer->order < earliest->order)) {
      earliest = timer;
    }
  }
  return earliest;
}

void TimerQueue::fire(ScheduledTimer& timer, qint64 now) {
  timer.firing = true;
  if (timer.period == 0) {
    timer.active = false;
  }
  // A callback that throws still counts as fired: the exception reaches the scheduler's caller
  // and the timer goes on as if the callback had returned.
  std::exception_ptr failure;
  try {
    timer.callback();
  } catch (...) {
    failure = std::current_exception();
  }
  timer.firing = false;
  if (!timer.active) {
    timer.callback = nullptr;
  } else {
    const qint64 missed = std::max<qint64>(now - timer.dueAt, 0) / timer.period;
    timer.dueAt += (missed + 1) * timer.period;
    timer.order = nextOrder_++;
  }
  if (failure) {
    std::rethrow_exception(failure);
  }
}

void TimerQueue::dropFinished() {
  std::erase_if(timers_, [](const auto& timer) { return !timer->active && !timer->firing; });
}

}  // namespace zelvo
