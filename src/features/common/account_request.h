#pragma once

#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/async/detached_task.h"
#include "core/async/observable.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// The answer of one request made for the active account (the empty text when none is active):
// asked once, and asked again for the new account when the user switches, an answer for an
// account that is no longer active being dropped. changed() tells of the answer, the failure and
// each new start.
template <typename T>
class AccountRequest final : public ObservableBase {
 public:
  using Ask = std::function<QCoro::Task<T>(const QString& accountId)>;

  AccountRequest(std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId, Ask ask)
      : activeAccountId_(std::move(activeAccountId)), ask_(std::move(ask)) {
    activeAccountId_->watch(
        this, [this](const std::optional<QString>& id) { start(id.value_or(QString())); });
  }

  // The answer; none while the request runs or when it failed.
  const std::optional<T>& value() const { return value_; }
  std::exception_ptr error() const { return error_; }
  // The request has ended in failure (and is not running again).
  bool failed() const { return error_ != nullptr; }

 private:
  void start(const QString& accountId) {
    value_.reset();
    error_ = nullptr;
    Q_EMIT changed();
    runDetached(run(QPointer<AccountRequest>(this), ++generation_, ask_(accountId)),
                "account request");
  }

  static QCoro::Task<> run(QPointer<AccountRequest> self, quint64 generation, QCoro::Task<T> ask) {
    std::optional<T> answer;
    std::exception_ptr error;
    try {
      answer.emplace(co_await std::move(ask));
    } catch (...) {
      error = std::current_exception();
    }
    if (!self || self->generation_ != generation) {
      co_return;
    }
    self->value_ = std::move(answer);
    self->error_ = error;
    Q_EMIT self->changed();
  }

  std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId_;
  Ask ask_;
  std::optional<T> value_;
  std::exception_ptr error_;
  quint64 generation_ = 0;
};

}  // namespace zelvo
