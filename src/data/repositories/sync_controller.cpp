#include "data/repositories/sync_controller.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/settings/app_settings.h"
#include "core/settings/app_settings_controller.h"
#include "core/time/clock.h"
#include "data/repositories/account_repository.h"
#include "qcoro/qcorofuture.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr qint64 kSecondsPerHour = 60 * 60;
constexpr qint64 kCatalogueFreshSeconds = 24 * kSecondsPerHour;

// Holds a job's key in the set of running jobs for as long as the job runs, however it ends.
class InFlightKey {
 public:
  InFlightKey(QSet<QString>& inFlight, QString key) : inFlight_(inFlight), key_(std::move(key)) {
    inFlight_.insert(key_);
  }
  ~InFlightKey() { inFlight_.remove(key_); }
  InFlightKey(const InFlightKey&) = delete;
  InFlightKey& operator=(const InFlightKey&) = delete;

 private:
  QSet<QString>& inFlight_;
  QString key_;
};

// Hands each event of the stream to `onEvent` and ends with the stream: with its failure, or none
// when it closed.
template <typename Event>
QCoro::Task<std::optional<ZelvoFailure>> follow(JobStream<Event> stream,
                                                std::function<void(const Event&)> onEvent) {
  QObject context;
  auto ended = std::make_shared<QPromise<void>>();
  const QFuture<void> end = ended->future();
  ended->start();
  std::optional<ZelvoFailure> failure;
  stream.listen(&context, {.onEvent = std::move(onEvent),
                           .onError = [&failure](const ZelvoFailure& error) { failure = error; },
                           .onDone = [ended] { ended->finish(); }});
  co_await end;
  co_return failure;
}

// The catalogue part of a record for an account that no full sync has run for in this process:
// every section ready with the account's stored count, so a guide refresh alone never makes the
// catalogue look unfinished.
AccountSync withStoredCatalogue(const Account& account) {
  return {.catalog = {.live = SectionProgress::ready(account.liveCount),
                      .movies = SectionProgress::ready(account.movieCount),
                      .series = SectionProgress::ready(account.seriesCount)}};
}

}  // namespace

qint64 guideDaysAhead(const QDateTime& now, const std::optional<QDateTime>& coverageEnd) {
  if (!coverageEnd) {
    return 0;
  }
  const qint64 wholeHours = now.secsTo(*coverageEnd) / kSecondsPerHour;
  const auto days = static_cast<qint64>(std::ceil(static_cast<double>(wholeHours) / 24.0));
  return std::clamp<qint64>(days, 0, kMaxGuideDays);
}

StaleWork staleWorkFor(const Account& account, const AppSettings& settings, const QDateTime& now) {
  if (!account.lastSyncedAt || (settings.autoUpdatePlaylist() &&
                                account.lastSyncedAt->secsTo(now) > kCatalogueFreshSeconds)) {
    return StaleWork::fullSync;
  }
  if (account.guideUpdatedAt &&
      account.guideUpdatedAt->secsTo(now) <= settings.epgRefreshHours() * kSecondsPerHour) {
    return StaleWork::none;
  }
  return StaleWork::guideRefresh;
}

bool worthRetryingAfterReconnect(const std::optional<ZelvoFailure>& failure,
                                 const Account& account) {
  return failure && (failure->is<OfflineFailure>() ||
                     account.liveCount + account.movieCount + account.seriesCount == 0);
}

SyncController::SyncController(std::shared_ptr<CatalogSync> catalogSync,
                               std::shared_ptr<EpgRepository> guide,
                               std::shared_ptr<AccountRepository> accounts,
                               std::shared_ptr<AppSettingsController> settings,
                               std::shared_ptr<const Clock> clock)
    : catalogSync_(std::move(catalogSync)),
      guide_(std::move(guide)),
      accounts_(std::move(accounts)),
      settings_(std::move(settings)),
      clock_(std::move(clock)) {}

AccountSync SyncController::record(const QString& accountId) const {
  return state_.value().value(accountId);
}

void SyncController::publish(const QString& accountId, const Edit& edit,
                             const AccountSync& whenNone) {
  State next = state_.value();
  const auto current = next.constFind(accountId);
  next.insert(accountId, edit(current == next.cend() ? whenNone : *current));
  state_.set(std::move(next));
}

QCoro::Task<> SyncController::start(Account account, std::optional<CatalogSnapshot> prefetched) {
  const QString id = account.id;
  if (inFlight_.contains(id)) {
    co_return;
  }
  const InFlightKey key(inFlight_, id);
  // A full sync begins from a fresh record: the guide fields of an earlier one go too.
  publish(id, [](const AccountSync&) { return AccountSync{}; });

  SyncProgress last;
  const std::function<void(const SyncProgress&)> onProgress =
      [this, &id, &last](const SyncProgress& progress) {
        last = progress;
        publish(id, [&progress](AccountSync record) {
          record.catalog = progress;
          return record;
        });
      };
  auto catalogue = follow(catalogSync_->run(id, std::move(prefetched)), onProgress);
  co_await catalogue;
  if (last.failure()) {  // a section failed: no channel count, no guide refresh
    co_return;
  }

  if (account.lastSyncedAt) {
    auto reread = accounts_->byId(id);
    const std::optional<Account> synced = co_await reread;
    if (synced) {
      const qint64 gained = synced->liveCount - account.liveCount;
      publish(id, [gained](AccountSync record) {
        record.newChannels = gained;
        return record;
      });
    }
  }
  auto guidePhase = refreshGuideOf(id);
  co_await guidePhase;
}

QCoro::Task<> SyncController::refreshGuide(QString accountId) {
  const QString key = accountId + u":guide"_s;
  if (inFlight_.contains(key)) {
    co_return;
  }
  const InFlightKey held(inFlight_, key);
  auto refresh = refreshGuideOf(accountId);
  co_await refresh;
}

QCoro::Task<> SyncController::refreshGuideOf(QString accountId) {
  auto read = accounts_->byId(accountId);
  const std::optional<Account> account = co_await read;
  if (!account) {
    co_return;
  }
  const AccountSync whenNone = withStoredCatalogue(*account);
  // The final 1.0 is held back and published with the days it gives, so that no record reads
  // the guide as done with the previous refresh's days.
  std::optional<GuideRefreshProgress> finished;
  const std::function<void(const GuideRefreshProgress&)> onProgress =
      [this, &accountId, &whenNone, &finished](const GuideRefreshProgress& progress) {
        if (progress.fraction >= 1.0) {
          finished = progress;
          return;
        }
        publish(
            accountId,
            [&progress](AccountSync record) {
              record.guide = progress;
              record.guideFailure.reset();
              return record;
            },
            whenNone);
      };
  try {
    auto refresh = follow(guide_->refresh(*account), onProgress);
    const std::optional<ZelvoFailure> failure = co_await refresh;
    if (failure) {
      throw *failure;
    }
    auto coverageQuery = guide_->coverage(accountId);
    const std::optional<GuideCoverage> coverage = co_await coverageQuery;
    const qint64 days = guideDaysAhead(
        clock_->now(), coverage ? std::optional(coverage->stop) : std::optional<QDateTime>());
    const GuideRefreshProgress done = finished.value_or(GuideRefreshProgress{.fraction = 1.0});
    publish(
        accountId,
        [&done, days](AccountSync record) {
          record.guide = done;
          record.guideFailure.reset();
          record.guideDays = days;
          return record;
        },
        whenNone);
  } catch (const ZelvoFailure& failure) {
    publish(
        accountId,
        [&failure](AccountSync record) {
          record.guideFailure = failure;
          return record;
        },
        whenNone);
  }
}

QCoro::Task<> SyncController::refreshIfStale(Account account) {
  switch (staleWorkFor(account, settings_->settings(), clock_->now())) {
    case StaleWork::fullSync: {
      auto sync = start(std::move(account));
      co_await sync;
      break;
    }
    case StaleWork::guideRefresh: {
      auto refresh = refreshGuide(account.id);
      co_await refresh;
      break;
    }
    case StaleWork::none:
      break;
  }
}

QCoro::Task<> SyncController::retryAfterReconnect(Account account) {
  if (worthRetryingAfterReconnect(record(account.id).catalog.failure(), account)) {
    auto sync = start(std::move(account));
    co_await sync;
  }
}

}  // namespace zelvo
