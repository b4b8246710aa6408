#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "core/time/clock.h"
#include "core/time/monotonic_clock.h"
#include "data/credentials/secret_store.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// The wrong parental entries in a row (PINs, and passwords that reset the PIN) and the block that
// the kMissLimit-th of them starts. Both are kept beside the PIN record, in the secret store under
// "parental.block" as the compact JSON {"misses"} or {"misses","until"}, so that restarting the
// program neither forgets the count nor ends a block early.
//
// A block runs on the monotonic clock: setting the system's clock neither ends nor extends it. Its
// end is stored in the system's time (UTC, ISO 8601 with milliseconds); what is left of it at the
// next start is read against the system's clock and never counts as more than kBlockSpan, so a
// clock set back cannot lengthen it. The store is written in the background, one write after
// another; a write that fails leaves the count and the block to this run of the program. The
// object must outlive the tasks that restore() returns.
class WrongEntryBlock {
 public:
  // Wrong entries in a row that block entry, and for how long.
  static constexpr int kMissLimit = 5;
  static constexpr std::chrono::seconds kBlockSpan{30};

  WrongEntryBlock(std::shared_ptr<SecretStore> store, std::shared_ptr<const Clock> clock,
                  std::shared_ptr<const MonotonicClock> monotonic);

  // Takes up the stored count and block, until one reading has succeeded: neither is ever made
  // smaller by it. A failure of the store reaches the caller; a stored record that cannot be read
  // counts as none.
  QCoro::Task<> restore();
  // How long entry stays blocked from now; zero when it is not blocked.
  std::chrono::milliseconds blockedFor() const;
  bool blocked() const { return blockedFor() > std::chrono::milliseconds(0); }
  // Counts a wrong entry; the kMissLimit-th in a row blocks entry and starts the count again.
  void countMiss();
  // Forgets the wrong entries counted so far; a running block goes on.
  void forgetMisses();

 private:
  class Writer;

  // Stores the count and the block as they are now.
  void save();
  // Takes up a stored record.
  void take(const QString& text);

  std::shared_ptr<const Clock> clock_;
  std::shared_ptr<const MonotonicClock> monotonic_;
  std::shared_ptr<SecretStore> store_;
  std::shared_ptr<Writer> writer_;
  bool restored_ = false;
  int misses_ = 0;
  // Ends on the monotonic time line.
  std::optional<std::chrono::milliseconds> blockedUntil_;
};

}  // namespace zelvo
