#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

#include "core/time/clock.h"
#include "data/credentials/secret_store.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// The one parental PIN of the installation and the timed unlock that a correct PIN opens.
//
// The PIN is kept only as a salted SHA-256 hash, in the secret store under "parental.pin", as the
// compact JSON {"salt","hash","set"}. The unlock lives in memory only, so every start of the
// program begins locked. Failures reach the caller as ZelvoFailure: those of the secret store, and
// an UnknownFailure for a stored record that cannot be read, whose text holds neither the PIN nor
// its hash. The service must outlive the tasks that its operations return.
class ParentalService {
 public:
  // `relockMinutes` is asked at each unlock, so a changed delay applies to the next unlock and
  // not to one already running.
  ParentalService(std::shared_ptr<SecretStore> store, std::function<qint64()> relockMinutes,
                  std::shared_ptr<const Clock> clock);

  // Whether a PIN record exists, whatever its content.
  QCoro::Task<bool> hasPin();
  // Stores a new record for `pin` with a fresh salt over any old one, then unlocks.
  QCoro::Task<> setPin(QString pin);
  // True without any effect when no PIN is set; otherwise whether `pin` is the PIN, unlocking
  // (anew) when it is. A wrong PIN changes nothing.
  QCoro::Task<bool> verify(QString pin);
  // Opens locked content for the re-lock delay from now; gives the local time the unlock ends.
  QDateTime unlock();
  // Whether an unlock is running: now lies strictly before its end.
  bool isUnlocked() const;
  // Ends a running unlock at once.
  void relock();
  // Deletes the PIN record, then ends a running unlock.
  QCoro::Task<> removePin();
  // The local time the PIN was set, as its record says; none without a record or a readable time.
  QCoro::Task<std::optional<QDateTime>> pinSetAt();

 private:
  std::shared_ptr<SecretStore> store_;
  std::function<qint64()> relockMinutes_;
  std::shared_ptr<const Clock> clock_;
  std::optional<QDateTime> unlockedUntil_;  // local time
};

}  // namespace zelvo
