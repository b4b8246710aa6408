#pragma once

#include <QMetaMethod>
#include <QObject>
#include <stdexcept>
#include <utility>

#include "core/network/connectivity.h"
#include "qcoro/qcorosignal.h"

namespace zelvo::testing {

// Connectivity under the test's control. A check answers with the report set when it is made, at
// once or, while checks are held, when they are released; the test drives the changes.
class FakeConnectivity final : public Connectivity {
  Q_OBJECT

 public:
  explicit FakeConnectivity(ConnectionKinds report = {ConnectionKind::Wifi})
      : report_(std::move(report)) {}

  void setReport(ConnectionKinds report) { report_ = std::move(report); }
  // Later checks fail: `synchronously` throws from check() itself rather than from its task.
  void failChecks(bool synchronously) {
    failing_ = true;
    failSynchronously_ = synchronously;
  }
  void holdChecks() { held_ = true; }
  void releaseChecks() {
    held_ = false;
    Q_EMIT released();
  }

  void change(const ConnectionKinds& kinds) { Q_EMIT changed(kinds); }
  void end() { Q_EMIT ended(); }
  void fail(const ZelvoFailure& failure) { Q_EMIT failed(failure); }

  int checks() const { return checks_; }
  int answered() const { return answered_; }
  bool isListenedTo() const {
    return isSignalConnected(QMetaMethod::fromSignal(&Connectivity::changed));
  }

  QCoro::Task<ConnectionKinds> check() override {
    ++checks_;
    if (failing_ && failSynchronously_) {
      throw std::runtime_error("connectivity check refused");
    }
    return answer(report_, failing_, held_);
  }

 Q_SIGNALS:
  void released();

 private:
  QCoro::Task<ConnectionKinds> answer(ConnectionKinds report, bool failing, bool held) {
    if (held) {
      auto release = qCoro(this, &FakeConnectivity::released);
      co_await std::move(release);
    }
    ++answered_;
    if (failing) {
      throw ZelvoFailure(UnknownFailure{});
    }
    co_return report;
  }

  ConnectionKinds report_;
  bool failing_ = false;
  bool failSynchronously_ = false;
  bool held_ = false;
  int checks_ = 0;
  int answered_ = 0;
};

}  // namespace zelvo::testing
