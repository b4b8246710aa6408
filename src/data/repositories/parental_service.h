#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/time/clock.h"
#include "core/time/monotonic_clock.h"
#include "data/credentials/secret_store.h"
#include "data/repositories/wrong_entry_block.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// The one parental PIN of the installation, the timed unlock that a correct PIN opens and the
// count of wrong entries that blocks entry for a while.
//
// The PIN is kept only as a salted SHA-256 hash, in the secret store under "parental.pin", as the
// compact JSON {"salt","hash","set"}. The unlock lives in memory only, for the whole program, so
// that closing and opening a PIN entry neither ends it nor extends it, and every start of the
// program begins locked. The count of wrong entries and the block are kept beside the record
// (WrongEntryBlock), so that neither a new PIN entry nor a restart resets them. The spans run on
// the monotonic clock: setting the system's clock neither ends nor extends them. Failures reach the
// caller as ZelvoFailure: those of the secret store, and an UnknownFailure for a stored record that
// cannot be read, whose text holds neither the PIN nor its hash. The service must outlive the tasks
// that its operations return.
class ParentalService {
 public:
  // `relockMinutes` is asked at each unlock, so a changed delay applies to the next unlock and
  // not to one already running.
  ParentalService(std::shared_ptr<SecretStore> store, std::function<qint64()> relockMinutes,
                  std::shared_ptr<const Clock> clock,
                  std::shared_ptr<const MonotonicClock> monotonic);

  // Wrong entries in a row that block entry.
  static constexpr int kMissLimit = WrongEntryBlock::kMissLimit;

  // Whether a PIN record exists, whatever its content. Takes up the stored count of wrong entries
  // and block too, so that a PIN entry shown after it knows them.
  QCoro::Task<bool> hasPin();
  // Stores a new record for `pin` with a fresh salt over any old one, then unlocks.
  QCoro::Task<> setPin(QString pin);
  // True without any effect when no PIN is set; otherwise whether `pin` is the PIN, unlocking
  // (anew) and forgetting earlier misses when it is. A wrong PIN counts as a miss. While entry is
  // blocked every PIN is refused unchecked and uncounted.
  QCoro::Task<bool> verify(QString pin);
  // Whether `entered` is exactly `password` (the account password that turns the PIN off),
  // counted like a PIN: a wrong one is a miss, and while entry is blocked every one is refused.
  // Asked after hasPin or verify, it knows a block stored by an earlier run.
  bool acceptsResetPassword(const QString& entered, const QString& password);
  // How long entry stays blocked from now; zero when it is not blocked.
  std::chrono::milliseconds blockedFor() const;
  // Opens locked content for the re-lock delay from now; gives the local time the unlock ends, as
  // the system's clock reads now.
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
  std::shared_ptr<const MonotonicClock> monotonic_;
  WrongEntryBlock misses_;
  // Ends on the monotonic time line.
  std::optional<std::chrono::milliseconds> unlockedUntil_;
};

}  // namespace zelvo
