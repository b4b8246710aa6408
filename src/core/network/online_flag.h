#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "core/async/observable.h"
#include "core/failure/failure.h"
#include "core/network/connectivity.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Whether the computer has a network connection at all. Starts at construction: runs the one-shot
// check and publishes its verdict (online when the check fails), then listens to the changes and
// publishes each verdict that differs from the last. Listening stops when the changes end or
// fail, and when the flag is destroyed. Lives on the UI thread; the connectivity must outlive it.
class OnlineFlag : public QObject {
  Q_OBJECT

 public:
  enum class Status {
    Checking,   // waiting for the one-shot check
    Listening,  // following the changes
    Ended,      // the changes ended; the flag keeps its last value
    Failed,     // the changes failed; see failure()
  };

  explicit OnlineFlag(Connectivity& connectivity, QObject* parent = nullptr);

  // The flag: empty until the first check has answered; true means online.
  const Observable<std::optional<bool>>& online() const { return online_; }

  Status status() const { return status_; }
  // Why the changes failed, while status() is Failed.
  const std::optional<ZelvoFailure>& failure() const { return failure_; }

  // Drops the listening and the check in flight and starts again from the one-shot check. The
  // flag keeps its value until the new check answers.
  void restart();

 private:
  static QCoro::Task<> runCheck(QPointer<OnlineFlag> self, int run, Connectivity& connectivity);
  void startListening(bool online);
  void stopListening(Status status, std::optional<ZelvoFailure> failure = std::nullopt);

  Connectivity& connectivity_;
  Observable<std::optional<bool>> online_{std::nullopt};
  Status status_ = Status::Checking;
  std::optional<ZelvoFailure> failure_;
  int run_ = 0;  // counts restarts, so that the answer of a dropped check is ignored
};

}  // namespace zelvo
