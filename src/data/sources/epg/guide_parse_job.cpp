#include "data/sources/epg/guide_parse_job.h"

#include <QObject>
#include <QThreadPool>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "data/core/background.h"
#include "data/sources/epg/xmltv_parser.h"

namespace zelvo {

namespace {

// Carries progress shares from the worker to the thread of `receiver`. The worker queues shares
// and wakes the receiver when the queue was empty; the receiver takes all queued shares at once.
// The receiver is detached before it is destroyed, so the worker never posts to a dead object.
class ProgressMailbox : public std::enable_shared_from_this<ProgressMailbox> {
 public:
  ProgressMailbox(QObject* receiver, GuideProgress onProgress)
      : receiver_(receiver), onProgress_(std::move(onProgress)) {}

  // On the worker thread.
  void post(double share) {
    const std::lock_guard lock(mutex_);
    const bool wake = shares_.empty();
    shares_.push_back(share);
    if (wake && receiver_ != nullptr) {
      QMetaObject::invokeMethod(
          receiver_, [mailbox = shared_from_this()] { mailbox->deliver(); }, Qt::QueuedConnection);
    }
  }

  // On the receiver's thread: hands every queued share to the callback, outside the lock.
  void deliver() {
    std::deque<double> shares;
    {
      const std::lock_guard lock(mutex_);
      shares.swap(shares_);
    }
    if (onProgress_) {
      for (const double share : shares) {
        onProgress_(share);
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
  std::deque<double> shares_;
  GuideProgress onProgress_;
};

}  // namespace

QCoro::Task<XmltvResult> parseGuideInBackground(QString path, XmltvFilter filter,
                                                GuideProgress onProgress) {
  QObject receiver;
  const auto mailbox = std::make_shared<ProgressMailbox>(&receiver, std::move(onProgress));
  QCoro::Task<XmltvResult> parse = runOnPool(
      QThreadPool::globalInstance(), [path = std::move(path), filter = std::move(filter), mailbox] {
        return XmltvParser::parseFile(path, filter,
                                      [&mailbox](double share) { mailbox->post(share); });
      });
  std::optional<XmltvResult> result;
  std::exception_ptr failure;
  try {
    result = co_await std::move(parse);
  } catch (...) {
    failure = std::current_exception();
  }
  // The worker has finished: whatever it queued since the last wake-up is delivered now, so the
  // caller has every share before the result.
  mailbox->detach();
  mailbox->deliver();
  if (failure) {
    std::rethrow_exception(failure);
  }
  co_return std::move(*result);
}

}  // namespace zelvo
