/*
 * Keeps one guide channel's programmes in step with the clock and the active account. Every change
 * of either starts a detached coroutine that carries a fresh generation number and copies of what
 * it needs. Its outcome reaches deliver or fail only while the schedule exists and no later
 * reading has begun.
 */
#include "features/live/schedule_provider.h"

#include <QHash>
#include <QStringList>
#include <utility>

#include "core/async/detached_task.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/feature_providers.h"

namespace zelvo {

LiveSchedule::LiveSchedule(Sources sources, QString guideId)
    : sources_(std::move(sources)), guideId_(std::move(guideId)) {
  connect(sources_.clock.get(), &ObservableBase::changed, this, &LiveSchedule::refresh);
  connect(sources_.activeAccountId.get(), &ObservableBase::changed, this, &LiveSchedule::refresh);
  refresh();
}

void LiveSchedule::refresh() {
  // Raising the number first turns every reading still under way into an outdated one, so answers
  // arriving out of order cannot replace newer programmes.
  const quint64 generation = ++generation_;
  runDetached(read(QPointer<LiveSchedule>(this), generation, sources_.guide,
                   sources_.activeAccountId->value().value_or(QString()), guideId_,
                   sources_.clock->value()),
              "channel schedule read");
}

// Static and fed by value, so the suspended coroutine never depends on a living schedule. At 12:00
// it asks for 09:00 to 20:00.
QCoro::Task<> LiveSchedule::read(QPointer<LiveSchedule> self, quint64 generation,
                                 std::shared_ptr<EpgRepository> guide, QString accountId,
                                 QString guideId, QDateTime at) {
  try {
    // The guide stays alive for the whole reading, whatever becomes of the schedule.
    auto asking =
        guide->programmes(std::move(accountId), QStringList{guideId},
                          at.addSecs(-kScheduleBeforeSeconds), at.addSecs(kScheduleAheadSeconds));
    const QHash<QString, QList<EpgProgramme>> programmes = co_await std::move(asking);
    // The pointer is tested before the generation because the schedule may be gone after the
    // await.
    if (self && self->generation_ == generation) {
      // A channel missing from the answer yields an empty list, which differs from the unset value
      // before a first reading.
      self->deliver(programmes.value(guideId));
    }
  } catch (...) {
    if (self && self->generation_ == generation) {
      self->fail(std::current_exception());
    }
  }
}

void LiveSchedule::deliver(QList<EpgProgramme> programmes) {
  // A tick that brings the same programmes emits nothing.
  if (value_ == programmes && !error_) {
    return;
  }
  value_ = std::move(programmes);
  error_ = nullptr;
  Q_EMIT changed();
}

void LiveSchedule::fail(std::exception_ptr error) {
  value_.reset();
  error_ = std::move(error);
  Q_EMIT changed();
}

const ProviderFamily<LiveSchedule, QString> liveScheduleProvider{
    MemberLife::autoDisposed, [](Providers& providers, const QString& guideId) {
      return std::make_shared<LiveSchedule>(
          LiveSchedule::Sources{
              .activeAccountId = providers.share(activeAccountIdProvider),
              .clock = providers.share(localClockProvider),
              .guide = providers.share(epgRepositoryProvider),
          },
          guideId);
    }};

}  // namespace zelvo
