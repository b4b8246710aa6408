#include "data/repositories/sync_controller.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "core/time/clock.h"
#include "data/repositories/account_repository.h"
#include "data/settings/app_settings.h"
#include "data/settings/app_settings_controller.h"
#include "qcoro/qcorofuture.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr qint64 kSecondsPerHour = 60 * 60;
constexpr qint64 kCatalogFreshSeconds = 24 * kSecondsPerHour;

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

// Whether the sync has reached one of its sections: one of them is no longer waiting.
bool reachedASection(const SyncProgress& progress) {
  return progress.live.phase != SectionPhase::waiting ||
         progress.movies.phase != SectionPhase::waiting ||
         progress.series.phase != SectionPhase::waiting;
}

// The catalogue part of a record for an account that no full sync has run for in this process:
// every section ready with the account's stored count, so a guide refresh alone never makes the
// catalogue look unfinished.
AccountSync withStoredCatalog(const Account& account) {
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
  if (!account.lastSyncedAt ||
      (settings.autoUpdatePlaylist() && account.lastSyncedAt->secsTo(now) > kCatalogFreshSeconds)) {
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

struct SyncController::Ledger {
  using Edit = std::function<AccountSync(AccountSync)>;

  Observable<State> state{State{}};
  Observable<QSet<QString>> inFlight{QSet<QString>{}};

  // Applies `edit` to the account's current record (to `whenNone` when it has none) and
  // publishes the result.
  void publish(const QString& accountId, const Edit& edit, const AccountSync& whenNone = {}) {
    State next = state.value();
    const auto current = next.constFind(accountId);
    next.insert(accountId, edit(current == next.cend() ? whenNone : *current));
    state.set(std::move(next));
  }
};

class SyncController::InFlightKey {
 public:
  InFlightKey(const std::shared_ptr<Ledger>& ledger, QString key)
      : ledger_(ledger), key_(std::move(key)) {
    QSet<QString> keys = ledger->inFlight.value();
    keys.insert(key_);
    ledger->inFlight.set(std::move(keys));
  }
  ~InFlightKey() {
    if (const std::shared_ptr<Ledger> ledger = ledger_.lock()) {
      QSet<QString> keys = ledger->inFlight.value();
      keys.remove(key_);
      ledger->inFlight.set(std::move(keys));
    }
  }
  InFlightKey(const InFlightKey&) = delete;
  InFlightKey& operator=(const InFlightKey&) = delete;

 private:
  std::weak_ptr<Ledger> ledger_;
  QString key_;
};

SyncController::SyncController(std::shared_ptr<CatalogSync> catalogSync,
                               std::shared_ptr<EpgRepository> guide,
                               std::shared_ptr<AccountRepository> accounts,
                               std::shared_ptr<AppSettingsController> settings,
                               std::shared_ptr<const Clock> clock)
    : catalogSync_(std::move(catalogSync)),
      guide_(std::move(guide)),
      accounts_(std::move(accounts)),
      settings_(std::move(settings)),
      clock_(std::move(clock)),
      ledger_(std::make_shared<Ledger>()) {}

SyncController::~SyncController() = default;

const Observable<SyncController::State>& SyncController::state() const {
  return ledger_->state;
}

const QSet<QString>& SyncController::inFlight() const {
  return ledger_->inFlight.value();
}

const Observable<QSet<QString>>& SyncController::running() const {
  return ledger_->inFlight;
}

AccountSync SyncController::record(const QString& accountId) const {
  return ledger_->state.value().value(accountId);
}

QCoro::Task<> SyncController::start(Account account, std::optional<CatalogSnapshot> prefetched) {
  const QString id = account.id;
  if (ledger_->inFlight.value().contains(id)) {
    co_return;
  }
  const std::weak_ptr<Ledger> ledger = ledger_;
  const InFlightKey key(ledger_, id);
  // A full sync begins from a fresh record: the guide fields of an earlier one go too. Only the
  // failure the account stood under stays until the sync reaches a section.
  ledger_->publish(id, [](const AccountSync& before) {
    return AccountSync{.earlierFailure = before.standingFailure()};
  });

  SyncProgress last;
  const std::function<void(const SyncProgress&)> onProgress =
      [ledger, &id, &last](const SyncProgress& progress) {
        last = progress;
        if (const std::shared_ptr<Ledger> alive = ledger.lock()) {
          alive->publish(id, [&progress](AccountSync record) {
            record.catalog = progress;
            if (reachedASection(progress)) {
              record.earlierFailure.reset();
            }
            return record;
          });
        }
      };
  auto catalog = follow(catalogSync_->run(id, std::move(prefetched)), onProgress);
  co_await catalog;
  if (ledger.expired()) {
    co_return;
  }
  if (last.failure()) {  // a section failed: no channel count, no guide refresh
    co_return;
  }

  if (account.lastSyncedAt) {
    auto reread = accounts_->byId(id);
    const std::optional<Account> synced = co_await reread;
    if (ledger.expired()) {
      co_return;
    }
    if (synced) {
      const qint64 gained = synced->liveCount - account.liveCount;
      ledger_->publish(id, [gained](AccountSync record) {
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
  if (ledger_->inFlight.value().contains(key)) {
    co_return;
  }
  const InFlightKey held(ledger_, key);
  auto refresh = refreshGuideOf(accountId);
  co_await refresh;
}

QCoro::Task<> SyncController::refreshGuideOf(QString accountId) {
  const std::weak_ptr<Ledger> ledger = ledger_;
  auto read = accounts_->byId(accountId);
  const std::optional<Account> account = co_await read;
  if (!account || ledger.expired()) {
    co_return;
  }
  const AccountSync whenNone = withStoredCatalog(*account);
  const auto publish = [&ledger, &accountId, &whenNone](const Ledger::Edit& edit) {
    if (const std::shared_ptr<Ledger> alive = ledger.lock()) {
      alive->publish(accountId, edit, whenNone);
    }
  };
  // The final 1.0 is held back and published with the days it gives, so that no record reads
  // the guide as done with the previous refresh's days.
  std::optional<GuideRefreshProgress> finished;
  const std::function<void(const GuideRefreshProgress&)> onProgress =
      [&publish, &finished](const GuideRefreshProgress& progress) {
        if (progress.fraction >= 1.0) {
          finished = progress;
          return;
        }
        publish([&progress](AccountSync record) {
          record.guide = progress;
          record.guideFailure.reset();
          return record;
        });
      };
  try {
    auto refresh = follow(guide_->refresh(*account), onProgress);
    const std::optional<ZelvoFailure> failure = co_await refresh;
    if (ledger.expired()) {
      co_return;
    }
    if (failure) {
      throw *failure;
    }
    auto coverageQuery = guide_->coverage(accountId);
    const std::optional<GuideCoverage> coverage = co_await coverageQuery;
    if (ledger.expired()) {
      co_return;
    }
    const qint64 days = guideDaysAhead(
        clock_->now(), coverage ? std::optional(coverage->stop) : std::optional<QDateTime>());
    const GuideRefreshProgress done = finished.value_or(GuideRefreshProgress{.fraction = 1.0});
    publish([&done, days](AccountSync record) {
      record.guide = done;
      record.guideFailure.reset();
      record.guideDays = days;
      return record;
    });
  } catch (const ZelvoFailure& failure) {
    publish([&failure](AccountSync record) {
      record.guideFailure = failure;
      return record;
    });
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
