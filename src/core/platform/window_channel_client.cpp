#include "core/platform/window_channel_client.h"

#include <QFuture>
#include <QPromise>
#include <memory>

#include "qcoro/qcorofuture.h"

namespace zelvo {
namespace {

// The one answer to a call: the reply's, or no result when the reply is dropped unanswered.
class PendingAnswer {
 public:
  PendingAnswer() { promise_.start(); }
  ~PendingAnswer() { give(QVariant()); }

  PendingAnswer(const PendingAnswer&) = delete;
  PendingAnswer& operator=(const PendingAnswer&) = delete;

  QFuture<QVariant> future() { return promise_.future(); }

  void give(const QVariant& value) {
    if (given_)
      return;
    given_ = true;
    promise_.addResult(value);
    promise_.finish();
  }

 private:
  QPromise<QVariant> promise_;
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
