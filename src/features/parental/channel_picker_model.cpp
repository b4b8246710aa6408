#include "features/parental/channel_picker_model.h"

#include <utility>

#include "features/common/live/channel_order.h"
#include "features/common/live/live_providers.h"
#include "features/parental/parental_lists.h"

namespace zelvo {

ChannelPickerModel::ChannelPickerModel(QObject* parent) : ViewModel(parent), rows_(this) {
  connect(&names_, &ChannelNameIndexer::indexed, this, [this] {
    if (!channelNeedle(query_).isEmpty()) {
      show();
    }
  });
}

ChannelPickerModel::~ChannelPickerModel() = default;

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
  names_.follow(channels);
  const ChannelNameIndex* names = names_.indexOf(channels);
  const bool filtered = !channelNeedle(query_).isEmpty();
  if (channels && !channels->isEmpty() && filtered && names == nullptr) {
    return;  // shown when the names are made
  }
  // Until the whole list is in, its first rows show; a filter waits for the whole list, the rows
  // shown staying. The whole list then continues the first rows where the view is.
  const ChannelRows& shown = channels ? channels : channels_->head();
  if (!channels && shown && filtered) {
    return;
  }
  const bool afterHead = std::exchange(headShown_, !channels && shown);
  rows_.setRows(
      shown, shown ? pickableChannels(*shown, names, valueOr(locks_), query_) : std::vector<int>(),
      afterHead && channels ? LiveListUpdate::follow : LiveListUpdate::replace);
}

}  // namespace zelvo
