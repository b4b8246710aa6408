/*
 * Turns the one-shot check and the change signals into one observable flag. A restart disconnects,
 * runs a detached check under a new run number, and connects the signals only once that check has
 * answered. An ended or failed signal disconnects again and leaves the flag's value alone.
 */
#include "core/network/online_flag.h"

#include "core/async/detached_task.h"
#include "core/logging/exception_text.h"
#include "core/logging/log_categories.h"

namespace zelvo {

OnlineFlag::OnlineFlag(Connectivity& connectivity, QObject* parent)
    : QObject(parent), connectivity_(connectivity) {
  restart();
}

void OnlineFlag::restart() {
  stopListening(Status::Checking);
  // If run 1 is still waiting when a restart makes this 2, its late answer carries 1 and is
  // dropped.
  ++run_;
  runDetached(runCheck(QPointer<OnlineFlag>(this), run_, connectivity_), "connectivity check");
}

QCoro::Task<> OnlineFlag::runCheck(QPointer<OnlineFlag> self, int run, Connectivity& connectivity) {
  bool online = true;  // a broken or missing facility never makes the flag false
  try {
    QCoro::Task<ConnectionKinds> check = connectivity.check();
    online = isOnline(co_await std::move(check));
  } catch (...) {
    qCInfo(netLog).noquote() << u"the connectivity check failed; taken as online:"
                             << exceptionText(std::current_exception());
  }
  // The flag may be destroyed during the await, so the guarded pointer is tested before run_ is
  // read.
  if (self && self->run_ == run) {
    self->startListening(online);
  }
}

void OnlineFlag::startListening(bool online) {
  online_.set(online);
  connect(&connectivity_, &Connectivity::changed, this,
          [this](const ConnectionKinds& kinds) { online_.set(isOnline(kinds)); });
  connect(&connectivity_, &Connectivity::ended, this, [this] { stopListening(Status::Ended); });
  connect(&connectivity_, &Connectivity::failed, this,
          [this](const ZelvoFailure& failure) { stopListening(Status::Failed, failure); });
  status_ = Status::Listening;
}

void OnlineFlag::stopListening(Status status, std::optional<ZelvoFailure> failure) {
  // Without this, a restart while listening would leave two connections per signal.
  QObject::disconnect(&connectivity_, nullptr, this, nullptr);
  failure_ = std::move(failure);
  status_ = status;
}

}  // namespace zelvo
