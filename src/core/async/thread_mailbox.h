#pragma once

#include <QMetaObject>
#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace zelvo {

// Carries values from a worker thread to the thread of `receiver`, e.g. the progress of a parse or
// of a long write. The worker posts values and wakes the receiver when the queue was empty; the
// receiver takes all queued values at once and hands them to `onValue` in order. Detach the
// receiver before it is destroyed, so the worker never posts to a dead object; a last deliver()
// afterwards hands over what is still queued.
template <typename T>
class ThreadMailbox : public std::enable_shared_from_this<ThreadMailbox<T>> {
 public:
  ThreadMailbox(QObject* receiver, std::function<void(const T&)> onValue)
      : receiver_(receiver), onValue_(std::move(onValue)) {}

  // On the worker thread.
  void post(T value) {
    const std::lock_guard lock(mutex_);
    const bool wake = values_.empty();
    values_.push_back(std::move(value));
    if (wake && receiver_ != nullptr) {
      QMetaObject::invokeMethod(
          receiver_, [mailbox = this->shared_from_this()] { mailbox->deliver(); },
          Qt::QueuedConnection);
    }
  }

  // On the receiver's thread: hands every queued value to the callback, outside the lock.
  void deliver() {
    std::deque<T> values;
    {
      const std::lock_guard lock(mutex_);
      values.swap(values_);
    }
    if (onValue_) {
      for (const T& value : values) {
        onValue_(value);
      }
    }
  }

  void detach() {
    const std::lock_guard lock(mutex_);
    receiver_ = nullptr;
  }

 private:
  std::mutex mutex_;
  QObject* receiver_;
  std::deque<T> values_;
  std::function<void(const T&)> onValue_;
};

}  // namespace zelvo
