#include "features/parental/channel_picker_model.h"

#include <utility>

#include "core/async/background_release.h"
#include "core/async/detached_task.h"
#include "data/core/background.h"
#include "features/live/channel_order.h"
#include "features/live/live_providers.h"
#include "features/parental/parental_lists.h"

namespace zelvo {

ChannelPickerModel::ChannelPickerModel(QObject* parent) : ViewModel(parent), rows_(this) {}

ChannelPickerModel::~ChannelPickerModel() {
  releaseInBackground(std::move(names_));
  releaseInBackground(std::move(indexing_));
}

void ChannelPickerModel::setQuery(const QString& query) {
  if (query == query_) {
    return;
  }
  const bool sameNeedle = channelNeedle(query) == channelNeedle(query_);
  query_ = query;
  Q_EMIT queryChanged();
  if (!sameNeedle) {
    show();
  }
}

void ChannelPickerModel::onAttached(Providers& providers) {
  channels_ = liveChannelsProvider.get(providers, kAllChannelsKey.toString());
  locks_ = providers.share(locksProvider);
  connect(channels_.get(), &ObservableBase::changed, this, [this] { show(); });
  connect(locks_.get(), &ObservableBase::changed, this, [this] { show(); });
  show();
}

void ChannelPickerModel::show() {
  if (!channels_) {
    return;
  }
  const ChannelRows& channels = channels_->value();
  if (channels != indexing_) {
    indexNames();
  }
  const bool filtered = !channelNeedle(query_).isEmpty();
  if (channels && !channels->isEmpty() && filtered && (!names_ || names_->channels() != channels)) {
    return;  // shown when the names are made
  }
  rows_.setRows(channels,
                channels ? pickableChannels(*channels, names_.get(), valueOr(locks_), query_)
                         : std::vector<int>(),
                LiveListUpdate::replace);
}

void ChannelPickerModel::indexNames() {
  releaseInBackground(std::exchange(indexing_, channels_->value()));
  if (indexing_ && !indexing_->isEmpty()) {
    runDetached(buildIndex(QPointer<ChannelPickerModel>(this), indexing_), "picker name index");
  }
}

QCoro::Task<> ChannelPickerModel::buildIndex(QPointer<ChannelPickerModel> self,
                                             ChannelRows channels) {
  auto building = runInBackground(&indexChannelNames, channels);
  ChannelNameIndex index = co_await std::move(building);
  if (!self || self->indexing_ != channels) {
    releaseInBackground(std::make_shared<const ChannelNameIndex>(std::move(index)));
    releaseInBackground(std::move(channels));
    co_return;
  }
  releaseInBackground(
      std::exchange(self->names_, std::make_shared<const ChannelNameIndex>(std::move(index))));
  if (!channelNeedle(self->query_).isEmpty()) {
    self->show();
  }
}

}  // namespace zelvo
