#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "core/failure/failure.h"
#include "data/db/rows.h"
#include "data/models/catalog_records.h"
#include "data/repositories/catalog_sync.h"
#include "data/repositories/epg_repository.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

class AccountRepository;
class AppSettings;
class AppSettingsController;
class Clock;

// The most days of guide ahead that are told apart.
inline constexpr qint64 kMaxGuideDays = 14;

// What the screens see of an account's syncs: its catalogue sync and its guide refresh.
struct AccountSync {
  // The catalogue sync; every section waiting at first.
  SyncProgress catalog;
  // The last guide progress; none since a full sync began.
  std::optional<GuideRefreshProgress> guide;
  // Why the last guide refresh failed.
  std::optional<ZelvoFailure> guideFailure;
  // Whole days of guide ahead after the last successful refresh, 0 to kMaxGuideDays.
  qint64 guideDays = 0;
  // Live channels gained (or lost) by the last full sync of an account synced before; none after
  // its first sync.
  std::optional<qint64> newChannels;
  // The failure of the catalogue sync before this one, kept only while every section of this one
  // still waits: a sync started again after a failure (a retry) signs in first, and until it
  // reaches a section the account stands where the failed sync left it.
  std::optional<ZelvoFailure> earlierFailure;

  // Every catalogue section is ready or failed.
  bool catalogDone() const { return catalog.finished(); }
  // The failure the account's catalogue stands under: this sync's, else the earlier one while
  // this sync has not reached a section. What views of a failed account follow, so that they stay
  // in place while a retry signs in.
  std::optional<ZelvoFailure> standingFailure() const {
    std::optional<ZelvoFailure> failure = catalog.failure();
    return failure ? failure : earlierFailure;
  }
  // The guide refresh reached its end or failed.
  bool guideDone() const { return (guide && guide->fraction == 1.0) || guideFailure.has_value(); }
};

// The whole days of guide from `now` to `coverageEnd`: whole hours (truncated toward zero, negative
// once the end has passed) over 24, rounded up, within 0 to kMaxGuideDays; 0 without coverage.
qint64 guideDaysAhead(const QDateTime& now, const std::optional<QDateTime>& coverageEnd);

// What opening an account asks to bring up to date.
enum class StaleWork { none, guideRefresh, fullSync };

// A full sync when the account was never synced or, with automatic updates on, was synced more
// than 24 hours ago; else a guide refresh when its guide was never refreshed or is more than the
// set guide refresh hours old; else nothing.
StaleWork staleWorkFor(const Account& account, const AppSettings& settings, const QDateTime& now);

// Whether a catalogue sync that ended with `failure` is worth running again once the network is
// back: when it failed offline, or failed in any way and left the account with no channels,
// movies or series.
bool worthRetryingAfterReconnect(const std::optional<ZelvoFailure>& failure,
                                 const Account& account);

// The one place that runs catalogue syncs and guide refreshes, and the record of each account's
// latest ones for the screens to follow. A full sync is a catalogue sync followed, when no section
// failed, by a guide refresh. Two full syncs of one account never run at once, nor two standalone
// guide refreshes; a request for one that runs already ends at once. Each job changes only the
// fields of the record that it owns (the catalogue and new channels for a full sync, the guide
// fields for a guide refresh), so jobs that overlap never put back each other's older values.
// Jobs run on the UI thread. A job whose controller is destroyed (the container going away at
// exit) ends at its next step and touches nothing of it; the catalogue sync or guide refresh it
// was waiting for still finishes its stored changes.
class SyncController {
 public:
  using State = QHash<QString, AccountSync>;

  SyncController(std::shared_ptr<CatalogSync> catalogSync, std::shared_ptr<EpgRepository> guide,
                 std::shared_ptr<AccountRepository> accounts,
                 std::shared_ptr<AppSettingsController> settings,
                 std::shared_ptr<const Clock> clock);
  ~SyncController();
  SyncController(const SyncController&) = delete;
  SyncController& operator=(const SyncController&) = delete;

  // Every account's record by account id; an account gets one with its first job. Each change is
  // a new map.
  const Observable<State>& state() const;
  // The account's record; the initial one when it has none.
  AccountSync record(const QString& accountId) const;
  // The keys of the running jobs: the account id for a full sync, the id and ":guide" for a
  // standalone guide refresh.
  const QSet<QString>& inFlight() const;
  // The same keys, telling their watchers when a job starts or ends.
  const Observable<QSet<QString>>& running() const;

  // Runs a full sync of the account from a fresh record, which keeps only the failure that the
  // account stood under (`earlierFailure`); `prefetched`, a playlist already parsed, is written in
  // place of reading the playlist again. Ends when the sync is over, or at once when one runs for
  // the account already.
  QCoro::Task<> start(Account account, std::optional<CatalogSnapshot> prefetched = std::nullopt);
  // Refreshes the account's guide. Ends when the refresh is over, or at once when a standalone
  // one runs for the account already.
  QCoro::Task<> refreshGuide(QString accountId);
  // Runs what staleWorkFor asks for, now, and ends when it is over.
  QCoro::Task<> refreshIfStale(Account account);
  // Syncs the account again when its last catalogue sync failed offline, or failed in any way and
  // left it with no channels, movies or series; ends when that sync is over.
  QCoro::Task<> retryAfterReconnect(Account account);

 private:
  // The records and the running jobs' keys. The controller owns it; its jobs hold it weakly and
  // look at it after each wait, so that one whose controller is gone ends there.
  struct Ledger;
  // Holds a job's key among the running ones for as long as the job runs, however it ends.
  class InFlightKey;

  // The guide phase of either job: nothing for an account that is gone.
  QCoro::Task<> refreshGuideOf(QString accountId);

  std::shared_ptr<CatalogSync> catalogSync_;
  std::shared_ptr<EpgRepository> guide_;
  std::shared_ptr<AccountRepository> accounts_;
  std::shared_ptr<AppSettingsController> settings_;
  std::shared_ptr<const Clock> clock_;
  std::shared_ptr<Ledger> ledger_;
};

}  // namespace zelvo
