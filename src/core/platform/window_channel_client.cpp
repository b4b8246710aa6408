#include "core/platform/window_channel_client.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <memory>

#include "qcoro/qcorofuture.h"

namespace zelvo {
namespace {

// The one answer to a call: the reply's, or no result when the reply is dropped unanswered.
class PendingAnswer {
 public:
  PendingAnswer() : promise_(std::make_unique<QPromise<QVariant>>()) { promise_->start(); }
  ~PendingAnswer() {
    if (QCoreApplication::closingDown()) {
      // A reply dropped with the application's last undelivered events: the waiting side is
      // never resumed, and telling it would post into the event queue being torn down, which
      // holds its lock and would wait on itself. The promise goes with the process.
      static_cast<void>(promise_.release());
      return;
    }
    give(QVariant());
  }

  PendingAnswer(const PendingAnswer&) = delete;
  PendingAnswer& operator=(const PendingAnswer&) = delete;

  QFuture<QVariant> future() { return promise_->future(); }

  void give(const QVariant& value) {
    if (given_)
      return;
    given_ = true;
    promise_->addResult(value);
    promise_->finish();
  }

 private:
  std::unique_ptr<QPromise<QVariant>> promise_;
  bool given_ = false;
};

}  // namespace

QCoro::Task<QVariant> WindowChannelClient::call(QString method, QVariant arguments) const {
  auto pending = std::make_shared<PendingAnswer>();
  const QFuture<QVariant> answer = pending->future();
  channels_->invoke(QString::fromLatin1(engine::kWindowChannel), method, arguments,
                    [pending = std::move(pending)](const engine::MethodResult& result) {
                      pending->give(result.kind == engine::MethodResult::Kind::success
                                        ? result.value
                                        : QVariant());
                    });
  co_return co_await answer;
}

}  // namespace zelvo
