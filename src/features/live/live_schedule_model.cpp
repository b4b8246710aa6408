#include "features/live/live_schedule_model.h"

#include <utility>

#include "data/repositories/epg_repository.h"
#include "features/common/feature_providers.h"
#include "features/common/live/schedule_rows.h"
#include "shared/l10n/app_locale.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

LiveScheduleModel::LiveScheduleModel(QObject* parent) : ViewModel(parent) {}

LiveScheduleModel::~LiveScheduleModel() = default;

QVariant LiveScheduleModel::channel() const {
  return QVariant::fromValue(channel_);
}

void LiveScheduleModel::setChannel(const QVariant& channel) {
  Channel next = channel.value<Channel>();
  if (next == channel_) {
    return;
  }
  const bool otherGuide = EpgRepository::guideIdOf(next) != EpgRepository::guideIdOf(channel_);
  channel_ = std::move(next);
  Q_EMIT channelChanged();
  if (otherGuide && providers_) {
    follow();
  }
}

QVariantList LiveScheduleModel::rowValues() const {
  QVariantList values;
  values.reserve(rows_.size());
  for (const ScheduleRowFace& row : rows_) {
    values.append(QVariant::fromValue(row));
  }
  return values;
}

void LiveScheduleModel::onAttached(Providers& providers) {
  providers_ = &providers;
  clock_ = providers.share(localClockProvider);
  connect(clock_.get(), &ObservableBase::changed, this, &LiveScheduleModel::update);
  followLanguage(providers);
  follow();
}

void LiveScheduleModel::onLanguageChanged() {
  update();
}

void LiveScheduleModel::follow() {
  disconnect(scheduleWatch_);
  schedule_ = liveScheduleProvider.get(*providers_, EpgRepository::guideIdOf(channel_));
  scheduleWatch_ =
      connect(schedule_.get(), &ObservableBase::changed, this, &LiveScheduleModel::update);
  update();
}

void LiveScheduleModel::update() {
  if (!l10n() || !schedule_) {
    return;
  }
  QList<ScheduleRowFace> next;
  if (const std::optional<QList<EpgProgramme>>& programmes = schedule_->value()) {
    for (const ScheduleRow& row : scheduleRows(*programmes, clock_->value())) {
      next.append(scheduleRowFace(*l10n(), row));
    }
  }
  if (next == rows_) {
    return;
  }
  rows_ = std::move(next);
  Q_EMIT rowsChanged();
}

}  // namespace zelvo
