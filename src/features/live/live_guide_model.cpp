#include "features/live/live_guide_model.h"

#include <utility>

#include "features/common/feature_providers.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

LiveGuideModel::LiveGuideModel(QObject* parent) : ViewModel(parent) {}

LiveGuideModel::~LiveGuideModel() = default;

QVariant LiveGuideModel::channel() const {
  return QVariant::fromValue(channel_);
}

void LiveGuideModel::setChannel(const QVariant& channel) {
  Channel next = channel.value<Channel>();
  if (next == channel_) {
    return;
  }
  channel_ = std::move(next);
  Q_EMIT channelChanged();
  update();
}

QVariant LiveGuideModel::nowNext() const {
  return nowNext_ ? QVariant::fromValue(*nowNext_) : QVariant();
}

void LiveGuideModel::setNowNext(const QVariant& nowNext) {
  std::optional<NowNext> next =
      nowNext.canConvert<NowNext>() ? std::optional(nowNext.value<NowNext>()) : std::nullopt;
  if (next == nowNext_) {
    return;
  }
  nowNext_ = std::move(next);
  Q_EMIT nowNextChanged();
  update();
}

void LiveGuideModel::onAttached(Providers& providers) {
  clock_ = providers.share(localClockProvider);
  connect(clock_.get(), &ObservableBase::changed, this, &LiveGuideModel::update);
  followLanguage(providers);
}

void LiveGuideModel::onLanguageChanged() {
  update();
}

void LiveGuideModel::update() {
  if (!l10n()) {
    return;
  }
  LiveGuideFace next = liveGuideFace(*l10n(), channel_, nowNext_, clock_->value());
  if (next == face_) {
    return;
  }
  face_ = std::move(next);
  Q_EMIT faceChanged();
}

}  // namespace zelvo
