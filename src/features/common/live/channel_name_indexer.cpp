#include "features/common/live/channel_name_indexer.h"

#include <utility>

#include "core/async/background_release.h"
#include "core/async/detached_task.h"
#include "data/core/background.h"

namespace zelvo {

ChannelNameIndexer::ChannelNameIndexer(QObject* parent) : QObject(parent) {}

ChannelNameIndexer::~ChannelNameIndexer() {
  releaseInBackground(std::move(index_));
  releaseInBackground(std::move(newest_));
}

void ChannelNameIndexer::follow(const ChannelRows& channels) {
  if (channels == newest_) {
    return;
  }
  releaseInBackground(std::exchange(newest_, channels));
  if (newest_ && !newest_->isEmpty()) {
    runDetached(build(QPointer<ChannelNameIndexer>(this), newest_), "channel name index");
  }
}

const ChannelNameIndex* ChannelNameIndexer::indexOf(const ChannelRows& channels) const {
  return index_ && index_->channels() == channels ? index_.get() : nullptr;
}

QCoro::Task<> ChannelNameIndexer::build(QPointer<ChannelNameIndexer> self, ChannelRows channels) {
  auto building = runInBackground(&indexChannelNames, channels);
  ChannelNameIndex index = co_await std::move(building);
  if (!self || self->newest_ != channels) {
    releaseInBackground(std::make_shared<const ChannelNameIndex>(std::move(index)));
    releaseInBackground(std::move(channels));
    co_return;
  }
  releaseInBackground(
      std::exchange(self->index_, std::make_shared<const ChannelNameIndex>(std::move(index))));
  Q_EMIT self->indexed();
}

}  // namespace zelvo
